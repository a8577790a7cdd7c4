#!/usr/bin/python3
# Runs with Debian's /usr/bin/python3 (GStreamer bindings for the stand-in).
# Installs the build into a temporary prefix and runs one C caller as someone
# outside the tree would: built with
# `cc -std=c11 -Wall -Wextra -Wpedantic -Werror x.c $(pkg-config --cflags --libs strovin)`
# against the installed headers alone (a .cpp caller, of the C++ classes, with
# `c++ -std=c++17` and the same warnings), then run from a scratch folder at
# the console's default level, with STROVIN_LOG_LEVEL=error and with
# STROVIN_LOG_LEVEL=none. It passes when the caller exits 0 each time, its
# standard output stays empty (the library's log never writes there),
# standard error holds no routine line at the default level, nor a warning at
# "error", and nothing at all at "none".
# Usage: check_c_caller.py BUILD_DIR C_SOURCE [--recordings=EXT,...] [--rtsp]
#        [--damaged-h264] [--media NAME FFMPEG_ARGS]... [--pkg=NAME,...]
#        [--build-only]
# With --recordings the caller gets, for each extension, a 10 s H.264 + AAC
# recording that ffmpeg makes with its defaults into that container, each as
# three arguments: the path and the numbers of video and audio packets
# ffprobe reads in it.
# With --rtsp the caller gets the URL of a live 640x360 H.264 stream of
# GStreamer's RTSP server (tests/support/rtsp_server.py) as its argument;
# with --damaged-h264 the path of an ffmpeg-made H.264 transport stream
# whose slices are damaged, so that FFmpeg's decoder complains of them.
# Each --media makes the file NAME with ffmpeg from FFMPEG_ARGS and gives the
# caller its path with its video and audio frame counts as ffprobe reads them.
# With --pkg the caller also builds against those pkg-config packages (a
# program that calls FFmpeg itself beside the library).
# With --build-only the caller is built and not run: one that needs peers
# this script does not start (a test of its component runs it against them).
import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile

from installed_sdk import sanitizer_flags

build, source = sys.argv[1:3]
with_rtsp = "--rtsp" in sys.argv[3:]
recordings = [ext for a in sys.argv[3:] if a.startswith("--recordings=") for ext in a.split("=", 1)[1].split(",")]
media = []
options = sys.argv[3:]
while "--media" in options:
    at = options.index("--media")
    media.append((options[at + 1], options[at + 2]))
    options = options[at + 3:]
with_damaged_h264 = "--damaged-h264" in sys.argv[3:]
packages = [p for a in sys.argv[3:] if a.startswith("--pkg=") for p in a.split("=", 1)[1].split(",")]
build_only = "--build-only" in sys.argv[3:]
LIVE_H264 = ("( videotestsrc is-live=true ! video/x-raw,width=640,height=360,framerate=25/1 ! "
             "x264enc tune=zerolatency key-int-max=25 ! rtph264pay name=pay0 pt=96 )")


def run(command, **kwargs):
    return subprocess.run(command, shell=isinstance(command, str), capture_output=True, text=True, **kwargs)


def damaged_h264(path):
    """Two seconds of x264 in MPEG-TS, then every video packet of the second
    half that starts no PES has its payload overwritten: the transport stream
    and its packet headers stay intact, the slices in them do not."""
    made = run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25", "-t", "2",
                "-pix_fmt", "yuv420p", "-c:v", "libx264", "-preset", "ultrafast", "-g", "25", "-threads", "1",
                "-f", "mpegts", str(path)])
    if made.returncode != 0:
        fail("ffmpeg makes the H.264 file", made.stderr)
    data = bytearray(path.read_bytes())
    video_pid = 0x100  # ffmpeg's first stream
    for at in range(len(data) // 2 // 188 * 188, len(data) - 187, 188):
        header = data[at:at + 4]
        pid = ((header[1] & 0x1f) << 8) | header[2]
        if header[0] == 0x47 and pid == video_pid and not header[1] & 0x40 and (header[3] & 0x30) == 0x10:
            for i in range(at + 8, at + 188, 7):
                data[i] ^= 0x5a
    path.write_bytes(bytes(data))


def fail(what, detail=""):
    print("FAIL " + what)
    if detail:
        print(detail[-6000:])
    sys.exit(1)


with tempfile.TemporaryDirectory() as temp:
    prefix = pathlib.Path(temp) / "prefix"
    installed = run(["cmake", "--install", build, "--prefix", str(prefix)])
    if installed.returncode != 0:
        fail("cmake --install", installed.stdout + installed.stderr)
    libdir = next(prefix.glob("lib*/pkgconfig")).parent
    env = dict(os.environ, PKG_CONFIG_PATH=str(libdir / "pkgconfig"))
    flags = run(["pkg-config", "--cflags", "--libs", "strovin", *packages], env=env)
    sanitize = sanitizer_flags(next(libdir.glob("libstrovin.so.*.*")))
    program = pathlib.Path(temp) / "caller"
    compiler = "c++ -std=c++17" if source.endswith(".cpp") else "cc -std=c11"
    built = run(f"{compiler} -Wall -Wextra -Wpedantic -Werror {sanitize} {source} -o {program} "
                f"{flags.stdout.strip()}", env=env)
    if built.returncode != 0:
        fail("the C caller builds against the installed headers alone", built.stderr)
    if build_only:
        print(f"ok   {pathlib.Path(source).name} builds against the installed headers alone")
        sys.exit(0)

    arguments = []
    for ext in recordings:
        path = pathlib.Path(temp) / f"recording.{ext}"
        made = run(["ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                    "testsrc=size=320x240:rate=25", "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100",
                    "-t", "10", "-pix_fmt", "yuv420p", "-threads", "1", "-c:v", "libx264", "-c:a", "aac",
                    str(path)])
        if made.returncode != 0:
            fail(f"ffmpeg makes a .{ext} recording", made.stderr)
        probed = run(["ffprobe", "-v", "error", "-count_packets", "-show_entries",
                      "stream=codec_type,nb_read_packets", "-of", "json", str(path)])
        packets = {s["codec_type"]: s["nb_read_packets"] for s in json.loads(probed.stdout)["streams"]}
        arguments += [str(path), packets["video"], packets["audio"]]
    server = None
    if with_rtsp:
        stand_in = pathlib.Path(__file__).with_name("rtsp_server.py")
        server = subprocess.Popen(["/usr/bin/python3", str(stand_in), LIVE_H264], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, text=True)
        line = server.stdout.readline()
        if not line.startswith("PORT "):
            fail("the RTSP stand-in starts", line)
        arguments.append(f"rtsp://127.0.0.1:{line.split()[1]}/test")
    for media_name, ffmpeg_args in media:
        path = pathlib.Path(temp) / media_name
        made = run(f"ffmpeg -nostdin -loglevel error -y {ffmpeg_args} {path}")
        if made.returncode != 0:
            fail(f"ffmpeg makes {media_name}", made.stderr)
        arguments.append(str(path))
        for stream in ("v:0", "a:0"):
            counted = run(["ffprobe", "-v", "error", "-count_frames", "-select_streams", stream, "-show_entries",
                           "stream=nb_read_frames", "-of", "csv=p=0", str(path)])
            arguments.append(counted.stdout.strip() or "0")
    if with_damaged_h264:
        damaged = pathlib.Path(temp) / "damaged.ts"
        damaged_h264(damaged)
        arguments.append(str(damaged))
    scratch = pathlib.Path(temp) / "scratch"
    scratch.mkdir()
    name = pathlib.Path(source).name
    # The information and debug lines of the print logs and of the cloud
    # SDK's log, the banners, and a second copy of a runtime line ("Infra|").
    routine = (r"\]\|(INFO|DEBUG|NOTE) |\[ver:[^\]]*\] (info|trace|debug) |\|(INFOF|DEBUG)\||Infra\||Version Info|"
               r"semaphore_timedwait")
    # What the "error" level takes away as well: the warnings.
    warnings = r"\]\|WARN |\[ver:[^\]]*\] warn |\|WARNF\|"
    # The device SDK's log sent to the console keeps its own level from the
    # default on; at "error" it shows its failures alone.
    warnings += r"|\]\[(Warning|Info|Debug)\]\[[0-9a-f]+\]"
    try:
        for level in ("", "error", "none"):
            caller_env = dict(env, LD_LIBRARY_PATH=str(libdir))
            caller_env.pop("STROVIN_LOG_LEVEL", None)
            if level:
                caller_env["STROVIN_LOG_LEVEL"] = level
            what = f"{name} at STROVIN_LOG_LEVEL={level or '(unset)'}"
            ran = run([str(program), *arguments], env=caller_env, cwd=scratch, timeout=120)
            if ran.returncode != 0:
                fail(f"{what} exits 0 (status {ran.returncode})", ran.stdout + ran.stderr)
            if ran.stdout:
                fail(f"{what} leaves standard output to its caller", ran.stdout)
            if level == "none":
                shown = ran.stderr
            else:
                unwanted = re.compile(routine + ("|" + warnings if level == "error" else ""), re.MULTILINE)
                shown = "".join(l + "\n" for l in ran.stderr.splitlines() if unwanted.search(l))
            if shown:
                fail(f"{what} leaves standard error empty" if level == "none"
                     else f"{what} shows no routine line{' nor warning' if level else ''} on standard error", shown)
            print(f"ok   {what}: every answer as expected, standard output untouched"
                  f" ({len(ran.stderr.splitlines())} lines on standard error)")
    finally:
        if server is not None:
            server.stdin.close()
            server.wait(timeout=30)
