#!/usr/bin/env bash
# End to end, the program as a user and a desktop session meet it: the engine cache holds no
# text; SIGTERM, SIGINT and SIGHUP end it like closing the window; a killed run's cache goes
# at the next start; a second start shows the first window and touches nothing; the global
# shortcut stops and resumes reading from another program; the tray's switch ignores copies
# while off; the X server going away leaves no cache.  watch_e2e.sh VELARN AUDIO_PROBE
set -euo pipefail
velarn_built=$1
probe=$2

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=desktop_env.sh
. "$here/desktop_env.sh"
xvfb_pid=${pids[0]}

# A tray on the desktop, as most desktops have, before the program starts.
trayer --edge top --align right --widthtype pixel --width 120 --height 32 > "$D/trayer.log" 2>&1 &
pids+=($!)
wait_for 10 sh -c "xwininfo -root -tree | grep -q '\"panel\"'" || fail "the tray did not start"

mkdir -p "$D/prog"
cp "$velarn_built" "$D/prog/velarn"
cache_dir() {
  find "$D/prog" -maxdepth 1 -type d -regextype posix-extended -regex '.*/[0-9a-f]{32}' | head -n1
}
start_velarn() {
  SDL_AUDIODRIVER=pulseaudio "$D/prog/velarn" >> "$D/velarn.log" 2>&1 &
  velarn=$!
  pids+=($velarn)
  wait_for 30 sh -c "xwininfo -root -tree | grep -q 'Velarn'" || fail "the window was not shown"
  cache=$(cache_dir)
  [ -n "$cache" ] || fail "no EngineCacheDir beside the program"
}
# expect_end CODE WHAT: the program ends within 15 s with CODE.
expect_end() {
  wait_for 15 sh -c "! kill -0 $velarn" || fail "the program did not end after $2"
  local code=0
  wait "$velarn" || code=$?
  [ "$code" -eq "$1" ] || fail "exit code $code after $2"
}
loud_since() { heard "$1" | field loud_ms; }

"$D/prog/velarn" --help | grep -q 'Ctrl+Alt+S' || fail "--help does not name the shortcut"

# The cache after reading holds no byte sequence of the text, in UTF-8 or GBK.
start_velarn
text='春眠不觉晓，处处闻啼鸟。夜来风雨声，花落知多少。'
printf '%s' "$text" > "$D/short.txt"
copy UTF8_STRING "$D/short.txt"
wait_for 20 sh -c "[ -n \"\$(find '$cache' -type f)\" ]" || fail "nothing was cached after reading"
for needle in 春眠不觉 处处闻啼 花落知多; do
  printf '%s' "$needle" > "$D/needle.utf8"
  iconv -f UTF-8 -t GBK "$D/needle.utf8" > "$D/needle.gbk"
  for form in utf8 gbk; do
    if grep -r -a -q -F -f "$D/needle.$form" "$cache"; then fail "the cache holds \"$needle\" in $form"; fi
  done
done
echo "cache: $(find "$cache" -type f | wc -l) entries, none holding the text"

# Each end signal: exit code 0, the cache removed.
for signal in TERM INT HUP; do
  [ "$signal" = TERM ] || start_velarn
  kill -s "$signal" "$velarn"
  expect_end 0 "SIG$signal"
  [ ! -e "$cache" ] || fail "the cache is still there after SIG$signal"
  echo "SIG$signal: exit 0, cache removed"
done

# A run killed outright leaves its cache; the next start removes it.
start_velarn
kill -KILL "$velarn"
wait "$velarn" 2>/dev/null || true
[ -d "$cache" ] || fail "the killed run's cache is gone already (the test needs it)"
touch "$cache/left-by-the-killed-run"
start_velarn
[ ! -e "$cache/left-by-the-killed-run" ] || fail "the killed run's cache was kept"
echo "a killed run's cache: removed at the next start"

# The tray's switch: off, a copy is ignored; on again, the next copy is read. The menu is
# worked with the keyboard, as a popup menu takes it: its first item is the switch. The icon
# is docked a moment after the window shows (longer on a loaded or instrumented run).
tray_icon() {
  xwininfo -root -tree | sed -n 's/.*"velarn": ("velarn" "velarn") *[0-9]*x[0-9]*+[-0-9]*+[-0-9]* *+\([0-9]*\)+\([0-9]*\).*/\1 \2/p' | head -n1
}
icon=""
for _ in $(seq 50); do
  icon=$(tray_icon)
  [ -n "$icon" ] && break
  sleep 0.2
done
[ -n "$icon" ] || fail "no tray icon"
flip_watch() {
  xdotool mousemove $((${icon% *} + 8)) $((${icon#* } + 8)) click 3
  sleep 0.7
  xdotool key Down Return
  sleep 0.5
}
flip_watch
printf '你好，世界。' > "$D/ignored.txt"
start=$(offset)
copy UTF8_STRING "$D/ignored.txt"
sleep 3
[ "$(loud_since "$start")" -eq 0 ] || fail "a copy was read while watching was off: $(heard "$start")"
flip_watch
start=$(offset)
copy UTF8_STRING "$D/short.txt"
wait_for 15 sh -c "[ \$('$probe' '$D/rec.raw' $start | sed -n 's/.*loud_ms=\([0-9]*\).*/\1/p') -ge 500 ]" ||
  fail "a copy was not read once watching was on again: $(heard "$start")"
echo "tray: watching off ignored a copy, on again read the next"

# A second start, from another directory: the first window comes up over another window, the
# second program ends with 0 and leaves nothing behind.
xmessage -geometry +0+0 -name cover "another program" &
cover=$!
pids+=($cover)
wait_for 10 sh -c "xwininfo -root -tree | grep -q '\"cover\"'" || fail "the other window did not show"
# Of the two windows, the one higher in the stacking order (xwininfo lists the root's children
# from the top down).
upper_window() { xwininfo -root -children | grep -E '"(cover|[^"]*Velarn[^"]*)"' | head -n1; }
export -f upper_window
wait_for 5 bash -c "upper_window | grep -q cover" || fail "the other window is not on top: $(upper_window)"
mkdir -p "$D/prog2"
cp "$velarn_built" "$D/prog2/velarn"
code=0
timeout 20 "$D/prog2/velarn" > "$D/second.log" 2>&1 || code=$?
[ "$code" -eq 0 ] || fail "the second start ended with $code: $(cat "$D/second.log")"
kill -0 "$velarn" || fail "the first program ended"
[ "$(ls -A "$D/prog2")" = velarn ] || fail "the second start left files: $(ls -A "$D/prog2")"
wait_for 5 bash -c "upper_window | grep -q Velarn" || fail "the first window was not raised: $(upper_window)"
echo "second start: exit 0, the first window raised"

# The shortcut, sent while another program has the focus, stops and resumes the reading.
printf '%.0s春眠不觉晓，处处闻啼鸟。夜来风雨声，花落知多少。' $(seq 1 12) > "$D/long.txt"
start=$(offset)
copy UTF8_STRING "$D/long.txt"
wait_for 15 sh -c "[ \$('$probe' '$D/rec.raw' $start | sed -n 's/.*loud_ms=\([0-9]*\).*/\1/p') -ge 1000 ]" ||
  fail "the copied text was not heard: $(heard "$start")"
xdotool search --name cover windowfocus --sync 2>/dev/null || xdotool search --class xmessage windowfocus --sync
# The focus gone elsewhere stops nothing by itself.
start=$(offset)
sleep 1.5
[ "$(loud_since "$start")" -ge 500 ] || fail "the reading stopped when the focus left: $(heard "$start")"
xdotool key ctrl+alt+s
sleep 0.5
start=$(offset)
sleep 2
[ "$(loud_since "$start")" -eq 0 ] || fail "the shortcut did not stop the reading: $(heard "$start")"
# Play is refused while the stopped clip's time runs out, as the button is; press until heard.
resumed=no
for _ in $(seq 1 10); do
  start=$(offset)
  xdotool key ctrl+alt+s
  if wait_for 3 sh -c "[ \$('$probe' '$D/rec.raw' $start | sed -n 's/.*loud_ms=\([0-9]*\).*/\1/p') -ge 300 ]"; then
    resumed=yes
    break
  fi
done
[ "$resumed" = yes ] || fail "the shortcut did not resume the reading"
echo "shortcut: stopped and resumed the reading"

# The X server goes away under the program: the cache goes with it.
kill "$xvfb_pid"
wait_for 20 sh -c "! kill -0 $velarn" || fail "the program outlived its X server"
wait "$velarn" 2>/dev/null || true
[ ! -e "$cache" ] || fail "the cache is still there after the X server went away"
echo "X server gone: the program ended, the cache removed"
echo "PASS"
