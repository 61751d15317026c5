#!/usr/bin/env bash
# The file dialogs as a user meets them, in the real window on Xvfb under a window manager
# (openbox): a file opened by typing its path, then one click on Play reads it; the save asks
# in Chinese, and its dialog proposes the opened file's name as an MP3, which is written.
# dialogs_e2e.sh VELARN AUDIO_PROBE
set -euo pipefail
velarn_built=$1
probe=$2

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=desktop_env.sh
. "$here/desktop_env.sh"

openbox --sm-disable > "$D/openbox.log" 2>&1 &
pids+=($!)
wait_for 10 sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" || fail "openbox did not start"

mkdir -p "$D/prog" "$D/docs"
cp "$velarn_built" "$D/prog/velarn"
printf '%.0s春眠不觉晓，处处闻啼鸟。夜来风雨声，花落知多少。' $(seq 1 3) > "$D/docs/notes.txt"
SDL_AUDIODRIVER=pulseaudio LANG=C "$D/prog/velarn" > "$D/velarn.log" 2>&1 &
velarn=$!
pids+=($velarn)
wait_for 30 sh -c "xdotool search --onlyvisible --name '^Velarn' | grep -q ." || fail "the window was not shown"
window=$(xdotool search --onlyvisible --name '^Velarn' | head -n1)

# A click on a control of the window definition's client-area geometry (its centre).
click() {
  xdotool mousemove --window "$window" $(($1 + $3 / 2)) $(($2 + $4 / 2)) click 1
}
# Open: the path typed, Enter.
click 184 189 58 25
wait_for 10 sh -c "xdotool search --onlyvisible --name '打开' | grep -q ." ||
  fail "no Open dialog with a Chinese title: $(xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | tr '\n' '|')"
sleep 0.5
xdotool type --delay 20 "$D/docs/notes.txt"
sleep 0.5
xdotool key Return
wait_for 10 sh -c "! xdotool search --onlyvisible --name '打开' | grep -q ." || fail "the Open dialog stayed"
sleep 1

# One click on Play reads the text.
start=$(offset)
click 335 188 61 25
wait_for 15 sh -c "[ \$('$probe' '$D/rec.raw' $start | sed -n 's/.*loud_ms=\([0-9]*\).*/\1/p') -ge 500 ]" ||
  fail "one click on Play after the Open dialog did not start reading: $(heard "$start")"
echo "read after one click: $(heard "$start")"
click 335 188 61 25  # stop
sleep 1

# Save: the question box in Chinese (its title whole is checked offscreen), Yes by Enter.
click 249 189 80 25
wait_for 10 sh -c "xdotool search --onlyvisible --name '转换时请不要进行其他操作' | grep -q ." || fail "no save question: $(xdotool search --onlyvisible --name "." getwindowname %@ 2>/dev/null | tr "\n" "|")"
xdotool key Return
# The save dialog, titled by Qt's Chinese texts, proposes notes.mp3 in the program's folder.
wait_for 30 sh -c "xdotool search --onlyvisible --name '另存为' | grep -q ." ||
  fail "no save dialog with a Chinese title: $(xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | tr '\n' '|')"
sleep 0.5
xdotool key Return
wait_for 15 test -s "$D/prog/notes.mp3" || fail "the proposed name was not notes.mp3: $(ls "$D/prog")"
[ "$(head -c 3 "$D/prog/notes.mp3")" = "ID3" ] || fail "notes.mp3 is not MPEG audio with its tag"
seconds=$(mpg123 -q -s "$D/prog/notes.mp3" | wc -c | awk '{print $1 / 32000}')
echo "notes.mp3: $(stat -c %s "$D/prog/notes.mp3") bytes, $seconds s"
awk -v s="$seconds" 'BEGIN { exit !(s > 5) }' || fail "notes.mp3 holds only $seconds s"
[ ! -e "$D/docs/notes.mp3" ] && [ "$(cat "$D/docs/notes.txt" | head -c 3)" = "春" ] || fail "the text file was touched"

# The main window found at the start: a search now may catch a window that is just closing,
# and xdotool then fails on it (BadWindow).
xdotool windowfocus --sync "$window" key Escape
wait_for 15 sh -c "! kill -0 $velarn" || fail "the program did not end after the close request"
echo "PASS"
