#!/usr/bin/python3
# Runs with Debian's /usr/bin/python3 (GStreamer bindings).
# A stand-in RTSP server over GStreamer's RTSP server: serves each given
# launch line at /test, /test1, ... on 127.0.0.1 with a port the system
# chooses, prints "PORT <n>" once it accepts clients, and stops when its
# standard input closes.
# Usage: rtsp_server.py 'LAUNCH LINE' ['LAUNCH LINE' ...]
import sys
import threading

import gi
gi.require_version('Gst', '1.0')
gi.require_version('GstRtspServer', '1.0')
from gi.repository import GLib, Gst, GstRtspServer


def main():
    Gst.init(None)
    server = GstRtspServer.RTSPServer()
    server.set_address('127.0.0.1')
    server.set_service('0')
    mounts = server.get_mount_points()
    for i, launch in enumerate(sys.argv[1:]):
        factory = GstRtspServer.RTSPMediaFactory()
        factory.set_launch(launch)
        factory.set_shared(True)
        mounts.add_factory('/test' + (str(i) if i else ''), factory)
    loop = GLib.MainLoop()
    server.attach(None)
    print(f'PORT {server.get_bound_port()}', flush=True)

    def wait_for_stdin():
        sys.stdin.read()
        GLib.idle_add(loop.quit)

    threading.Thread(target=wait_for_stdin, daemon=True).start()
    loop.run()


main()
