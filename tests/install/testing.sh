# Sourced by the install tests. Gives them a temporary folder $work, removed on exit with the
# processes they started; fail MESSAGE, which reports a failed check and lets the test go on;
# finish SUMMARY, which ends the test, failed if any check failed; and drive_save_and_load and
# drive_unwritable_save, which work the real window of an installed program.
set -euo pipefail

work=$(mktemp -d)
xvfb_pid='' program_pid=''
trap 'stop_x; rm -rf "$work"' EXIT
stop_x() {
  [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
}

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

finish() {
  if [ "$failures" -ne 0 ]; then
    [ ! -s "$work/program.log" ] || { echo "The program's output:"; cat "$work/program.log"; } >&2
    exit 1
  fi
  echo "$1"
}

# An X server on a display number of its own, which xvfb-server writes once the server is ready.
start_x() {
  [ -z "$xvfb_pid" ] || return 0
  "$(dirname "${BASH_SOURCE[0]}")/../xvfb-server" "$work/display" -screen 0 1280x1024x24 \
    2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 300); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; return 1; }
  export DISPLAY=:$(cat "$work/display")
  # The server has no session bus. With no address, the D-Bus library forks to launch one for
  # this display; in a build with AddressSanitizer, the child can then spin for ever on an
  # allocator lock that another of the program's threads held at the fork, and the window never
  # shows.
  export DBUS_SESSION_BUS_ADDRESS=disabled:
}

# The visible window with exactly TITLE, other than those in $seen, within TENTHS tenths of a
# second (200 unless given).
wait_for_window() {
  local title=$1 tenths=${2:-200} window
  for _ in $(seq "$tenths"); do
    for window in $(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null); do
      [[ " $seen " == *" $window "* ]] || { echo "$window"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# Closes the next information box with Enter, as a user does. A new program may be given the ids
# of the one before, so $seen holds the boxes of the running program only.
answer_box() {
  local box
  box=$(wait_for_window 'Android Tablewright') || { fail "no message box appeared"; return 1; }
  seen="$seen $box"
  xdotool windowfocus --sync "$box" key Return
}

# start_window [RUNNER...] PROGRAM starts PROGRAM (through RUNNER, which must exec it) and gives
# its window the keyboard; leaves the window's id in $window.
start_window() {
  seen=''
  "$@" >>"$work/program.log" 2>&1 &
  program_pid=$!
  window=$(wait_for_window Tablewright) || {
    fail "$* shows no window: $(cat "$work/program.log")"
    return 1
  }
  xdotool windowfocus --sync "$window"
}

stop_window() {
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=''
}

# drive_save_and_load PROGRAM DATA_DIR starts PROGRAM on an X server of its own (Xvfb, no window
# manager), types a table of two fields into the real window, saves it, starts PROGRAM again,
# loads the table and saves it under a second name, and checks both files in DATA_DIR. Finding the
# window by its exact caption checks that caption too. The first window's WM_CLASS is left in
# $window_class and its icon sizes in $window_icons.
drive_save_and_load() {
  local program=$1 data=$2
  start_x || { fail "Xvfb did not start"; return; }

  # The focus starts in the table name; ten tabs lead to the type box, whose text the Tab selects.
  start_window "$program" || return
  window_class=$(xprop -id "$window" WM_CLASS)
  window_icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' || true)
  xdotool type --delay 20 person
  xdotool key --delay 20 Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
  xdotool type --delay 20 'INTEGER PRIMARY KEY'
  xdotool key Tab
  xdotool type --delay 20 id
  xdotool key ctrl+a shift+Tab
  xdotool type --delay 20 TEXT
  xdotool key Tab
  xdotool type --delay 20 name
  xdotool key ctrl+a ctrl+s
  answer_box && answer_box  # the folder made, the table saved
  stop_window

  local saved=$data/PERSON.txt
  cmp -s "$saved" <(printf 'INTEGER PRIMARY KEY=id\r\nTEXT=name\r\n') ||
    fail "Save did not write the table to $saved: $(od -c "$saved" 2>&1 | head -3)"

  # A fresh start loads the table by another spelling of its name and saves it as PERSON2.
  start_window "$program" || return
  xdotool type --delay 20 Person
  xdotool key ctrl+l
  xdotool type --delay 20 2
  xdotool key ctrl+s
  answer_box
  stop_window
  cmp -s "$saved" "$data/PERSON2.txt" ||
    fail "Load did not read back $saved: PERSON2.txt is $(od -c "$data/PERSON2.txt" 2>&1 | head -3)"
}

# drive_unwritable_save PROGRAM DATA_DIR runs PROGRAM as a user who cannot write the folder that
# is to hold DATA_DIR (as nobody when run as root, whom no permission stops) and saves a table:
# one box appears, the error box, since the information box that would come first reports a made
# folder; nothing is made, and the window goes on.
drive_unwritable_save() {
  local program=$1 data=$2 runner=()
  start_x || { fail "Xvfb did not start"; return; }
  if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$work"
    runner=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  else
    chmod a-w "$(dirname "$data")"
  fi
  start_window "${runner[@]}" "$program" || return
  xdotool type --delay 20 person
  xdotool key ctrl+s
  answer_box
  ! wait_for_window 'Android Tablewright' 10 >/dev/null || fail "Save went on after its failure"
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended after the failed save"
  [ ! -e "$data" ] || fail "Save made $data in a folder its user cannot write"
  stop_window
  [ "$(id -u)" -eq 0 ] || chmod u+w "$(dirname "$data")"
}
