#!/bin/sh
# The clients of the joiners benchmark: one `ffmpeg -c copy` client of URL,
# then, LEAD seconds later, CLIENTS-1 more at once, each playing SECONDS over
# TCP on the cores CORES. For client i, OUT/i holds one line:
#   start-ns first-frame-ns frames exit-status
# (the first frame is when ffmpeg's progress first counts a frame written;
# ffmpeg copies nothing before a key frame) and OUT/i.err its errors.
# usage: rtsp_joiners_clients.sh URL CORES SECONDS CLIENTS LEAD OUT
url=$1 cores=$2 seconds=$3 clients=$4 lead=$5 out=$6

client() {
    start=$(date +%s%N)
    { taskset -c "$cores" timeout $((seconds + 40)) ffmpeg -nostdin -loglevel error -rtsp_transport tcp -i "$url" \
          -t "$seconds" -c copy -f null -progress pipe:1 -stats_period 0.05 - 2>"$out/$1.err"
      echo "rc=$?"; } |
        { grep -m1 -qE '^frame=[1-9]'; first=$(date +%s%N)
          awk -F= -v start="$start" -v first="$first" \
              '/^frame=/ { f = $2 } /^rc=/ { r = $2 } END { print start, first, f + 0, (r == "" ? 1 : r) }' >"$out/$1"; }
}

client 0 &
sleep "$lead"
i=1
while [ "$i" -lt "$clients" ]; do
    client "$i" &
    i=$((i + 1))
done
wait
