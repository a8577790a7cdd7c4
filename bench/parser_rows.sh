#!/bin/sh
# Runs the parser rows against libavformat on inputs made by ffmpeg from its
# test source: 60 s of 1080p25 H.264 + AAC as MP4, MKV, FLV and AVI, raw
# 1080p H.264, MPEG-2, MPEG-4 part 2 (1,500 pictures) and H.265 (750)
# elementary streams, and a one-frame 1080p H.264 MKV. The H.264 + AAC
# recordings come as encoders write them too: the same with B-frames
# (-bf 2), and x264's veryfast preset (High profile, B-frames) with AAC at
# 64 kbit/s encoded into Matroska and copied from there into MP4, FLV and
# AVI, and into MP4 without its sound.
#
# First-open rows: a fresh process per round for each side, rounds
# alternating, once for each answer of our index callback: -1 to every frame,
# as a player meets a file (the play engine's file source answers so: the
# index is built without frame data and each frame is read once, when
# fetched), and 0, the interface's default (the frame data is handed out
# during the scan as well), and once with no callback at all (the scan's end
# polled by its progress) (strovin_parser_first_open_bench), with the CPU time (user + system) of
# the open and of the whole process, the peak resident memory and its growth
# over the start, and the read calls and bytes of the open. Large-file rows:
# the same on recordings as long as a user keeps, the 60 s MP4 looped 8
# times (318 MB; also as MKV, FLV and AVI) and 32 times (1.27 GB), and the
# veryfast Matroska recording looped as often (318 MB, copied into MP4, FLV
# and AVI; 1.27 GB copied into MP4), made by
# stream copy into a scratch folder of the build directory and removed after
# their rows, and a recording of a camera at a high bit rate (30 s of 1080p25
# at 20 Mbit/s, pictures about 100 kB apart: the FLV and Matroska scans step
# from header to header) in the four containers.
# In-process rows: both sides in one process, round after round
# (strovin_parser_rows_bench); from the second round on the file's pages are
# in the page cache for both.
# Push rows: a detected old-format stream pushed whole, in 64-byte and in
# 6-byte pieces, and AVI chunks measured by the next id and raw MPEG-4 and
# MPEG-2 pictures in pieces down to single bytes (strovin_parser_pushes_bench).
# Every side of every row is pinned to the same cores.
#
# Usage: parser_rows.sh <build dir> [rounds] [cores]
set -e
build=${1:?build directory}
rounds=${2:-9}
cores=${3:-9-11}
build=$(cd "$build" && pwd)
bench="$build/bench"
dir="$build/bench-inputs"
mkdir -p "$dir"
cd "$dir"
src="-f lavfi -i testsrc2=size=1920x1080:rate=25"
make() { # output, then the ffmpeg arguments that write it
    out=$1
    shift
    [ -s "$out" ] || ffmpeg -nostdin -y -loglevel error "$@"
}
make av.mp4 $src -f lavfi -i sine=frequency=440:sample_rate=48000 -t 60 -c:v libx264 -preset ultrafast \
    -g 50 -pix_fmt yuv420p -b:v 5M -c:a aac av.mp4
make av.mkv -i av.mp4 -c copy av.mkv
make av.flv -i av.mp4 -c copy av.flv
make av.avi -i av.mp4 -c copy -bsf:v h264_mp4toannexb av.avi
make bf.mp4 $src -f lavfi -i sine=frequency=440:sample_rate=48000 -t 60 -c:v libx264 -preset ultrafast -bf 2 \
    -g 50 -pix_fmt yuv420p -b:v 5M -c:a aac bf.mp4
make vf.mkv $src -f lavfi -i sine=frequency=440:sample_rate=48000 -t 60 -c:v libx264 -preset veryfast \
    -g 50 -pix_fmt yuv420p -b:v 5M -c:a aac -b:a 64k vf.mkv
make vf.mp4 -i vf.mkv -c copy vf.mp4
make vf.flv -i vf.mkv -c copy vf.flv
make vf.avi -i vf.mkv -c copy -bsf:v h264_mp4toannexb vf.avi
make vfmute.mp4 -i vf.mkv -an -c copy vfmute.mp4
make raw.h264 $src -t 60 -c:v libx264 -preset ultrafast -g 50 -pix_fmt yuv420p -b:v 5M -f h264 raw.h264
make raw.h265 $src -t 30 -c:v libx265 -preset ultrafast -x265-params log-level=error:keyint=50 -b:v 5M \
    -f hevc raw.h265
make raw.m2v $src -t 60 -c:v mpeg2video -g 12 -b:v 8M -f mpeg2video raw.m2v
make raw.m4v $src -t 60 -c:v mpeg4 -g 12 -b:v 8M -f m4v raw.m4v
make one.mkv -f lavfi -i testsrc=size=1920x1080:rate=25 -frames:v 1 -c:v libx264 -preset ultrafast one.mkv
make small.m4v -f lavfi -i testsrc=size=176x144:rate=25 -t 1 -c:v mpeg4 -bf 0 -g 10 -f m4v small.m4v
make small4.m4v -f lavfi -i testsrc=size=176x144:rate=25 -t 4 -c:v mpeg4 -bf 0 -g 10 -f m4v small4.m4v

# Pages a program has just written cost three to four times as much to read
# as pages read in from disk (38 MB: 7-10 ms against 2-3 ms of system time),
# and ffmpeg's output lands in either state by chance. A side that reads a
# file twice pays that twice, so every input is written back, dropped and
# read in again, as a user's recording is met on its first open.
as_read_from_disk() {
    sync
    for f in "$@"; do
        dd if="$f" iflag=nocache count=0 status=none
        cat "$f" >/dev/null
    done
}
as_read_from_disk *.mp4 *.mkv *.flv *.avi raw.* *.m4v

# Both answers of the index callback, then no callback, one after the other:
# the first-open bench with its arguments (rounds, then rows).
each_answer() {
    for answer in -1 0 none; do
        if [ $answer = none ]; then echo "-- no index callback"; else echo "-- index callback answering $answer"; fi
        taskset -c "$cores" "$bench/strovin_parser_first_open_bench" --answer $answer "$@"
    done
}
echo "== first open (the index scan, then every frame fetched), a fresh process per round and side, $rounds rounds, cores $cores (medians)"
each_answer "$rounds" 15,mov av.mp4 19,matroska av.mkv 18,flv av.flv 14,avi av.avi 25,mpegvideo raw.m2v \
    19,matroska one.mkv 15,mov bf.mp4 15,mov vf.mp4 19,matroska vf.mkv 18,flv vf.flv 14,avi vf.avi \
    15,mov vfmute.mp4
large="$build/bench-large-inputs"
mkdir -p "$large"
trap 'rm -rf "$large"' EXIT
ffmpeg -nostdin -y -loglevel error -stream_loop 7 -i av.mp4 -c copy "$large/av8.mp4"
ffmpeg -nostdin -y -loglevel error -stream_loop 31 -i av.mp4 -c copy "$large/av32.mp4"
ffmpeg -nostdin -y -loglevel error -i "$large/av8.mp4" -c copy "$large/av8.mkv"
ffmpeg -nostdin -y -loglevel error -i "$large/av8.mp4" -c copy "$large/av8.flv"
ffmpeg -nostdin -y -loglevel error -i "$large/av8.mp4" -c copy -bsf:v h264_mp4toannexb "$large/av8.avi"
ffmpeg -nostdin -y -loglevel error -stream_loop 7 -i vf.mkv -c copy "$large/vf8.mkv"
ffmpeg -nostdin -y -loglevel error -stream_loop 31 -i vf.mkv -c copy "$large/vf32.mp4"
for format in mp4 flv; do
    ffmpeg -nostdin -y -loglevel error -i "$large/vf8.mkv" -c copy "$large/vf8.$format"
done
ffmpeg -nostdin -y -loglevel error -i "$large/vf8.mkv" -c copy -bsf:v h264_mp4toannexb "$large/vf8.avi"
as_read_from_disk "$large"/*
echo "== first open of large files (318 MB; 1.27 GB), $rounds rounds, cores $cores (medians)"
(cd "$large" && each_answer "$rounds" 15,mov av8.mp4 19,matroska av8.mkv 18,flv av8.flv 14,avi av8.avi 15,mov av32.mp4 \
    15,mov vf8.mp4 19,matroska vf8.mkv 18,flv vf8.flv 14,avi vf8.avi 15,mov vf32.mp4)
ffmpeg -nostdin -y -loglevel error $src -f lavfi -i sine=frequency=440:sample_rate=48000 -t 30 -c:v libx264 \
    -preset ultrafast -g 50 -pix_fmt yuv420p -b:v 20M -c:a aac "$large/hi.mp4"
for format in mkv flv; do
    ffmpeg -nostdin -y -loglevel error -i "$large/hi.mp4" -c copy "$large/hi.$format"
done
ffmpeg -nostdin -y -loglevel error -i "$large/hi.mp4" -c copy -bsf:v h264_mp4toannexb "$large/hi.avi"
as_read_from_disk "$large"/hi.*
echo "== first open of a high-bit-rate recording (1080p at 20 Mbit/s, 30 s), $rounds rounds, cores $cores (medians)"
(cd "$large" && each_answer "$rounds" 15,mov hi.mp4 19,matroska hi.mkv 18,flv hi.flv 14,avi hi.avi)
rm -rf "$large"
echo "== in process, both sides round after round (a reopen from the second round on; index without frame data)"
taskset -c "$cores" "$bench/strovin_parser_rows_bench" "$rounds" \
    file:15,- av.mp4 file:19,- av.mkv file:18,- av.flv file:14,- av.avi \
    file:23,hevc raw.h265 stream:23,hevc raw.h265 \
    file:25,mpegvideo raw.m2v stream:25,mpegvideo raw.m2v \
    file:21,m4v raw.m4v stream:21,m4v raw.m4v \
    file:22,h264 raw.h264 stream:22,h264 raw.h264
echo "== small pushes of a detected old-format stream (1 s and 4 s of pictures)"
taskset -c "$cores" "$bench/strovin_parser_pushes_bench" small.m4v 101
taskset -c "$cores" "$bench/strovin_parser_pushes_bench" small4.m4v 31
