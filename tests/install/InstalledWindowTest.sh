#!/usr/bin/env bash
# The installed program started through its bin/ link as a user starts it: its window carries the
# icon and the class that the installed launcher names, and its tables go to
# PREFIX/lib/tablewright/Data, from where a new start loads them. In a prefix its user cannot
# write, Save fails with the error box and makes nothing.
# Usage: InstalledWindowTest.sh BUILD_DIR APP_ID
source "$(dirname "$0")/testing.sh"
build=$1 id=$2

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
export HOME=$work/home
mkdir "$HOME"

drive_save_and_load "$prefix/bin/tablewright" "$prefix/lib/tablewright/Data"
# A prefix its user cannot write, as /usr/local is to anyone but root.
locked=$work/locked
cmake --install "$build" --prefix "$locked" >/dev/null
drive_unwritable_save "$locked/bin/tablewright" "$locked/lib/tablewright/Data"

wm_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$id.desktop")
[ "$window_class" = "WM_CLASS(STRING) = \"tablewright\", \"$wm_class\"" ] ||
  fail "the window's $window_class does not match StartupWMClass=$wm_class"
for size in 16 32 48; do
  grep -q "Icon ($size x $size)" <<<"$window_icons" || fail "the window has no $size px icon"
done

finish "installed program: saved and loaded through bin/tablewright"
