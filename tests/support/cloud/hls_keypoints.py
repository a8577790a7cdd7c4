#!/usr/bin/python3
# Runs with Debian's /usr/bin/python3. Adds the keypoint tags of cloud-record
# playlists to an HLS playlist made by ffmpeg: for every slice, one
# "#EXT-X-IF:<time> <offset> <length>" per key frame and "#EXT-X-PF:..." per
# other frame, from `ffprobe -show_packets` of the slice. Times are seconds
# from the first frame of the first slice plus the given start; offset and
# length are the frame's bytes in the slice file (up to the next frame).
import os
import subprocess
import sys


def packets(path):
    out = subprocess.run(["ffprobe", "-v", "error", "-select_streams", "v", "-show_entries",
                          "packet=pts_time,pos,flags", "-of", "csv=p=0", path],
                         check=True, capture_output=True, text=True).stdout
    rows = []
    for line in out.splitlines():
        if not line.strip():
            continue
        pts, pos, flags = line.split(",")[:3]
        rows.append((float(pts), int(pos), "K" in flags))
    return rows


def main():
    source, target, start = sys.argv[1], sys.argv[2], float(sys.argv[3])
    folder = os.path.dirname(os.path.abspath(source))
    first = None
    out = []
    for line in open(source).read().splitlines():
        out.append(line)
        if not line or line.startswith("#"):
            continue
        path = os.path.join(folder, line)
        rows = sorted(packets(path), key=lambda r: r[1])
        size = os.path.getsize(path)
        for i, (pts, pos, key) in enumerate(rows):
            if first is None:
                first = pts
            end = rows[i + 1][1] if i + 1 < len(rows) else size
            out.append("#EXT-X-%s:%.3f %d %d" % ("IF" if key else "PF", pts - first + start, pos, end - pos))
    with open(target, "w") as f:
        f.write("\r\n".join(out) + "\r\n")


if __name__ == "__main__":
    main()
