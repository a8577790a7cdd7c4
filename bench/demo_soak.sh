#!/bin/bash
# A long demo run, timed, as a user would leave it on a desk: tools/run-demo
# at 16 windows on a private Xvfb with openbox and no compositor, signed in
# with the prefilled account; it opens the cloud playback pop-up CLOUD_ROUNDS
# times (each until its first picture, then half a minute more) and closes
# it again, then leaves the live view to play for MINUTES minutes and quits.
# It reports what a user and an operator would see:
#   - the lines the terminal showed while every camera played, and how many
#     of them are the program's (each one a warning or an error), in the
#     steady state and over the whole run;
#   - whether quentor.log holds terminal colour codes;
#   - how fast quentor.log grew (lines a minute) over the steady state, from
#     one minute after every window played to the end;
#   - whether the sign-in password, a device password or the push secret
#     stands in the log.
# It exits non-zero when one of them is off (a line of the program's on the
# terminal, a colour code,
# more than MAX_LINES_PER_MINUTE, a secret in the log), so a run can be
# scripted.
#
# Usage: bench/demo_soak.sh [BUILD_DIR]  (default: build)
# Environment: MINUTES (default 5), WINDOWS (default 16), CLOUD_ROUNDS
#              (default 2; 0 leaves the pop-up shut),
#              MAX_LINES_PER_MINUTE (default 100), SOAK_DIR (default a new
#              folder under /tmp, kept for a look afterwards)
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd -P)
minutes=${MINUTES:-5}
windows=${WINDOWS:-16}
cloud_rounds=${CLOUD_ROUNDS:-2}
max_rate=${MAX_LINES_PER_MINUTE:-100}
dir=${SOAK_DIR:-$(mktemp -d /tmp/demo-soak.XXXXXX)}
mkdir -p "$dir"
state=$dir/state
say() { echo "demo-soak: $*" >&2; }

# A display of our own, and openbox on it.
display=
for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=:$n; break; }
done
[ -n "$display" ] || { say "no free display"; exit 1; }
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp -noreset > "$dir/xvfb.log" 2>&1 &
xvfb=$!
demo=
cleanup() {
    [ -z "$demo" ] || kill "$demo" 2>/dev/null || true
    [ -z "$demo" ] || wait "$demo" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done
openbox --sm-disable > "$dir/openbox.log" 2>&1 &
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

DEMO_STATE=$state DEMO_WINDOWS=$windows QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu \
    "$top/tools/run-demo" "$build" > "$dir/terminal.out" 2> "$dir/terminal.err" &
demo=$!
log=$state/quentor.log

# Waits up to $2 seconds until grep -c of $1 in the log reaches $3 (default 1).
wait_log() {
    local pattern=$1 seconds=$2 wanted=${3:-1}
    for _ in $(seq $((seconds * 10))); do
        local found
        found=$(grep -c -- "$pattern" "$log" 2>/dev/null) || true
        [ "${found:-0}" -ge "$wanted" ] && return 0
        kill -0 "$demo" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
# The place ("x y") of the visible window "quentor" of size $1.
window_at() {
    local w
    for _ in $(seq 300); do
        for w in $(xdotool search --onlyvisible --name '^quentor$' 2>/dev/null); do
            if xdotool getwindowgeometry "$w" | grep -q "Geometry: $1\$"; then
                xdotool getwindowgeometry "$w" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p'
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}
click_at() {  # window place, offset
    set -- $1 $2
    xdotool mousemove 0 0 mousemove --sync $(($1 + $3)) $(($2 + $4)) click 1
}

wait_log 'js: demo message Login ""' 120 || { say "no sign-in page"; exit 1; }
login=$(window_at 330x500) || { say "no sign-in window"; exit 1; }
click_at "$login" "165 410"
main=$(window_at 1022x670) || { say "no main window"; exit 1; }
wait_log 'js: demo ready' 120 || { say "the main page never got ready"; exit 1; }
started=$(date +%s)
wait_log 'js: demo message NotifyPlayFirstFrame' 180 "$windows" || { say "not every window played"; exit 1; }
played=$(date +%s)
say "every window played $((played - started)) s after the page was ready; playing for $minutes min"

# The cloud-record pop-up, opened and closed as a user does (its button
# toggles it), before the steady state, whose log growth is the live view's own.
cloud_opened=0
for round in $(seq "$cloud_rounds"); do
    click_at "$main" "207 460"
    wait_log 'js: demo message NotifyPlaybackFirstFrame' 60 "$round" && cloud_opened=$((cloud_opened + 1)) ||
        say "cloud playback round $round showed no picture"
    sleep 30
    click_at "$main" "207 460"
    wait_log 'call CloseCloudRecord' 30 "$round" || say "cloud playback round $round did not close"
    sleep 10
done
# Steady state: from a minute after every window played (and the pop-up
# closed) to the end.
sleep 60
terminal_from=$(wc -l < "$dir/terminal.err")
lines_from=$(wc -l < "$log")
from=$(date +%s)
sleep $((minutes * 60 - 60))
lines_to=$(wc -l < "$log")
to=$(date +%s)
sed -n "$((terminal_from + 1)),\$p" "$dir/terminal.err" > "$dir/steady-terminal.txt"
failures=$(grep -c 'stopped playing' "$log" || true)

click_at "$main" "143 210"
for _ in $(seq 900); do kill -0 "$demo" 2>/dev/null || break; sleep 0.1; done
wait "$demo" 2>/dev/null && status=0 || status=$?
demo=

# MINUTES=1 leaves no steady state: its growth is not measured.
rate=0
[ "$to" -le "$from" ] || rate=$(( (lines_to - lines_from) * 60 / (to - from) ))
# The script's own notes begin with "run-demo: "; every other line is a
# warning or an error of the program's.
errors=$(grep -c -v '^run-demo: ' "$dir/terminal.err" || true)
steady_errors=$(grep -c -v '^run-demo: ' "$dir/steady-terminal.txt" || true)
colours=$(grep -c $'\033\[' "$log" || true)
secrets=0
for secret in '"password":"demo"' '"Pwd":"admin"' "$(jq -r '.push.appSecret' "$state/config/quentor/LocalSetting.json")"; do
    [ -n "$secret" ] && grep -qF -- "$secret" "$log" && secrets=$((secrets + 1))
done

echo "windows:                     $windows"
echo "steady state:                $(( (to - from) / 60 )) min $(( (to - from) % 60 )) s"
echo "log growth, steady:          $rate lines/min (at most $max_rate)"
echo "streams that stopped:        $failures"
echo "terminal lines, whole run:   $(wc -l < "$dir/terminal.err") ($errors warnings and errors)"
echo "terminal lines, steady:      $(wc -l < "$dir/steady-terminal.txt") ($steady_errors warnings and errors)"
echo "cloud playback rounds:       $cloud_opened of $cloud_rounds showed their picture"
echo "colour codes in quentor.log: $colours lines"
echo "secrets in quentor.log:      $secrets"
echo "exit status of the demo:     $status"
echo "everything is in:            $dir"
[ "$errors" -eq 0 ] && [ "$colours" -eq 0 ] && [ "$rate" -le "$max_rate" ] && [ "$secrets" -eq 0 ] &&
    [ "$cloud_opened" -eq "$cloud_rounds" ] && [ "$status" -eq 0 ]
