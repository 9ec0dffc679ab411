#!/usr/bin/env bash
# What `cmake --install` lays out: the program with its bin/ link, a launcher and metadata that
# the desktop's own validators accept, naming each other by one id, and an icon file of the size
# its folder names for every size of the theme. Also installs into a prefix with blanks and
# characters the launcher's Exec must quote, and through DESTDIR as packagers do.
# Usage: InstalledTreeTest.sh BUILD_DIR APP_ID VERSION
source "$(dirname "$0")/testing.sh"
build=$1 id=$2 version=$3

# The value of KEY in the [Desktop Entry] of FILE.
entry_value() { sed -n "s/^$2=//p" "$1"; }

# WIDTH HEIGHT of a PNG, from its IHDR chunk.
png_size() {
  local bytes
  bytes=($(od -An -tu1 -N24 "$1"))
  [ "${bytes[1]} ${bytes[2]} ${bytes[3]}" = "80 78 71" ] || { echo "not a PNG"; return; }
  echo "$(((bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19]))" \
    "$(((bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23]))"
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

program=$prefix/lib/tablewright/tablewright
[ -x "$program" ] && [ ! -L "$program" ] || fail "no program at lib/tablewright/tablewright"
[ "$(readlink "$prefix/bin/tablewright")" = ../lib/tablewright/tablewright ] ||
  fail "bin/tablewright is not the relative link to the program"
[ "$(readlink -f "$prefix/bin/tablewright")" = "$(readlink -f "$program")" ] ||
  fail "bin/tablewright does not lead to the program"

# Installed without symbols or debugging data, at a fraction of the size of the build's programs.
for installed in "$program" "$prefix/bin/tablewright-gen"; do
  ! readelf -S "$installed" | grep -q -E '\.(symtab|debug_info)' || fail "$installed is not stripped"
done
[ -f "$prefix/share/man/man1/tablewright.1" ] || fail "no manual page of the window"

launcher=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
desktop-file-validate "$launcher" || fail "desktop-file-validate rejects $id.desktop"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli rejects $id.metainfo.xml"; }
[ "$(entry_value "$launcher" Exec)" = "$prefix/bin/tablewright" ] ||
  fail "Exec is not the absolute path of bin/tablewright: $(entry_value "$launcher" Exec)"
[ "$(entry_value "$launcher" Icon)" = "$id" ] || fail "Icon is not $id"
grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch $id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "no release $version in the metadata"

icons=$prefix/share/icons/hicolor
for size in 16 24 32 48 64 128 256 512; do
  png=$icons/${size}x${size}/apps/$id.png
  if [ ! -f "$png" ]; then
    fail "no icon of $size px"
  elif [ "$(png_size "$png")" != "$size $size" ]; then
    fail "${size}x${size}/apps/$id.png is $(png_size "$png")"
  fi
done
strays=$(find "$icons" -name '*.png' | grep -v -E "/([0-9]+)x\1/apps/$id\.png$" || true)
[ -z "$strays" ] || fail "icons outside their size's folder: $strays"
grep -q '<svg' "$icons/scalable/apps/$id.svg" || fail "no scalable icon"

# Exec quotes a path with blanks, escapes ", ` and $ inside the quotes and doubles %; the string's
# own escape then doubles the backslashes of the quoting.
odd=$work/'odd "dir" `a` $b 100%'
cmake --install "$build" --prefix "$odd" >/dev/null
expected="\"$work/odd \\\\\"dir\\\\\" \\\\\`a\\\\\` \\\\\$b 100%%/bin/tablewright\""
[ "$(entry_value "$odd/share/applications/$id.desktop" Exec)" = "$expected" ] ||
  fail "Exec of an odd prefix: $(entry_value "$odd/share/applications/$id.desktop" Exec)," \
    "expected $expected"
desktop-file-validate "$odd/share/applications/$id.desktop" ||
  fail "desktop-file-validate rejects the launcher of an odd prefix"

# Under DESTDIR the files go below the staging folder and Exec names the final place.
DESTDIR=$work/stage cmake --install "$build" --prefix /opt/tablewright >/dev/null
[ "$(entry_value "$work/stage/opt/tablewright/share/applications/$id.desktop" Exec)" = \
  /opt/tablewright/bin/tablewright ] || fail "Exec under DESTDIR does not name the final place"
[ -x "$work/stage/opt/tablewright/bin/tablewright" ] || fail "the link under DESTDIR is broken"

finish "installed tree: all checks passed"
