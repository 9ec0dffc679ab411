#!/usr/bin/env bash
# The portable .tar.gz: it holds the installed layout and a README; unpacked into a folder with a
# blank and an & in its path, the README's commands register a launcher that the validator
# accepts and that starts the unpacked program, which keeps its tables in that folder.
# Usage: PortableArchiveTest.sh BUILD_DIR APP_ID VERSION
source "$(dirname "$0")/testing.sh"
build=$1 id=$2 version=$3

cpack -G TGZ --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" ||
  { cat "$work/cpack.log" >&2; exit 1; }
archives=("$work"/package/*.tar.gz)
[ ${#archives[@]} -eq 1 ] || { echo "FAIL: cpack made ${#archives[@]} archives" >&2; exit 1; }
mkdir "$work/apps & tools"
tar -xzf "${archives[0]}" -C "$work/apps & tools"
folder=("$work/apps & tools"/*)
[ ${#folder[@]} -eq 1 ] || fail "the archive does not unpack into one folder"
folder=${folder[0]}

# The same files and links as an install, and the README beside them.
cmake --install "$build" --prefix "$work/prefix" >/dev/null
diff <(cd "$work/prefix" && find . ! -type d | sort) \
  <(cd "$folder" && find . ! -type d ! -path ./README | sort) ||
  fail "the archive's layout differs from the install's"
grep -q "^Tablewright $version" "$folder/README" || fail "no README of version $version"
grep -q "apt install libqt6widgets6 libsqlite3-0" "$folder/README" ||
  fail "the README does not say how to get the Qt 6 and SQLite the programs need"

# The README's commands, run from inside the folder as it says.
export HOME=$work/home
mkdir "$HOME"
commands=$(awk '/^Run these commands/ { on = 1; next }
  on && /^    / { print substr($0, 5); block = 1; next }
  block && NF { exit }' "$folder/README")
[ -n "$commands" ] || fail "the README holds no commands to register the launcher"
(cd "$folder" && bash -eu -c "$commands") || fail "the README's commands failed"
launcher=$HOME/.local/share/applications/$id.desktop
desktop-file-validate "$launcher" || fail "desktop-file-validate rejects the registered launcher"
[ "$(sed -n 's/^Exec=//p' "$launcher")" = "\"$folder/bin/tablewright\"" ] ||
  fail "the registered Exec is not the unpacked program: $(grep ^Exec= "$launcher")"
[ -f "$HOME/.local/share/icons/hicolor/48x48/apps/$id.png" ] || fail "the icons are not registered"

drive_save_and_load "$folder/bin/tablewright" "$folder/lib/tablewright/Data"

finish "portable archive: unpacked, registered, saved and loaded in place"
