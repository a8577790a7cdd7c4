#!/bin/sh
# Runs every parser row against libavformat on inputs made by ffmpeg from
# its test source:
# 60 s of 1080p25 H.264 + AAC as MP4, MKV, FLV and AVI, and raw 1080p H.264,
# MPEG-2, MPEG-4 part 2 (1,500 pictures) and H.265 (750) elementary streams.
# Both sides run in one process pinned to one core, rounds alternating.
# Usage: parser_rows.sh <build dir> [rounds] [core]
set -e
build=${1:?build directory}
rounds=${2:-7}
core=${3:-9}
build=$(cd "$build" && pwd)
tool="$build/bench/strovin_parser_rows_bench"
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
make raw.h264 $src -t 60 -c:v libx264 -preset ultrafast -g 50 -pix_fmt yuv420p -b:v 5M -f h264 raw.h264
make raw.h265 $src -t 30 -c:v libx265 -preset ultrafast -x265-params log-level=error:keyint=50 -b:v 5M \
    -f hevc raw.h265
make raw.m2v $src -t 60 -c:v mpeg2video -g 12 -b:v 8M -f mpeg2video raw.m2v
make raw.m4v $src -t 60 -c:v mpeg4 -g 12 -b:v 8M -f m4v raw.m4v
exec taskset -c "$core" "$tool" "$rounds" \
    file:15,- av.mp4 file:19,- av.mkv file:18,- av.flv file:14,- av.avi \
    file:23,hevc raw.h265 stream:23,hevc raw.h265 \
    file:25,mpegvideo raw.m2v stream:25,mpegvideo raw.m2v \
    file:21,m4v raw.m4v stream:21,m4v raw.m4v \
    file:22,h264 raw.h264 stream:22,h264 raw.h264
