#!/usr/bin/env bash
# The Debian package: it declares the libraries the programs link (Qt 6, SQLite) so that apt
# brings them, apt on this machine would install it, lintian accepts it, and installed with dpkg
# into a throwaway root it lays out the programs, stripped, the launcher for /usr/bin, the manual
# pages compressed and the bash completion in Debian's places, all of which its removal takes
# away again.
# Usage: DebianPackageTest.sh BUILD_DIR APP_ID VERSION
source "$(dirname "$0")/testing.sh"
build=$1 id=$2 version=$3

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" ||
  { cat "$work/cpack.log" >&2; exit 1; }
packages=("$work"/package/tablewright_*.deb)
[ ${#packages[@]} -eq 1 ] || { echo "FAIL: cpack made ${#packages[@]} packages" >&2; exit 1; }
package=${packages[0]}
[ "$(dpkg-deb -f "$package" Version)" = "$version" ] || fail "the package's version is not $version"

depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libsqlite3-0; do
  [[ ", $depends," == *", $library "* ]] || fail "the package does not depend on $library: $depends"
done
apt-get install --simulate "$package" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; fail "apt would not install the package"; }

# Every warning and error fails the test; the informational tags left are listed in the README.
lintian --fail-on warning "$package" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian rejects the package"; }

root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg_in_root() { dpkg --root="$root" --log=/dev/null --force-not-root --force-depends "$@"; }
dpkg_in_root --install "$package" >"$work/dpkg.log" 2>&1 ||
  { cat "$work/dpkg.log" >&2; fail "dpkg could not install the package"; }

usr=$root/usr
[ "$("$usr/bin/tablewright-gen" --version)" = "tablewright-gen $version" ] ||
  fail "the installed tablewright-gen does not run"
[ "$(readlink "$usr/bin/tablewright")" = ../lib/tablewright/tablewright ] ||
  fail "usr/bin/tablewright is not the link to the program"
for program in "$usr/bin/tablewright-gen" "$usr/lib/tablewright/tablewright"; do
  ! readelf -S "$program" | grep -q -E '\.(symtab|debug_info)' || fail "$program is not stripped"
done
[ "$(sed -n 's/^Exec=//p' "$usr/share/applications/$id.desktop")" = /usr/bin/tablewright ] ||
  fail "the launcher does not start /usr/bin/tablewright"
for page in tablewright tablewright-gen; do
  gzip -t "$usr/share/man/man1/$page.1.gz" 2>/dev/null || fail "no compressed manual page $page.1"
done
zcat "$usr/share/man/man1/tablewright-gen.1.gz" | grep -q '^\.SH FINDING CODES' ||
  fail "the manual page of tablewright-gen lacks its finding codes"
grep -q '^complete .*tablewright-gen$' "$usr/share/bash-completion/completions/tablewright-gen" ||
  fail "no bash completion in usr/share/bash-completion/completions"
[ -s "$usr/share/doc/tablewright/copyright" ] || fail "no copyright file"

dpkg_in_root --remove tablewright >>"$work/dpkg.log" 2>&1 || fail "dpkg could not remove the package"
left=$(find "$usr" ! -type d 2>/dev/null || true)
[ -z "$left" ] || fail "the removal left files behind: $left"
finish "The Debian package installs, and lintian accepts it"
