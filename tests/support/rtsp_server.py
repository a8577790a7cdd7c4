#!/usr/bin/python3
# Runs with Debian's /usr/bin/python3 (GStreamer bindings).
# A stand-in RTSP server over GStreamer's RTSP server: serves each given
# launch line at /test, /test1, ... on 127.0.0.1 with a port the system
# chooses, prints "PORT <n>" once it accepts clients, and stops when its
# standard input closes.
# Usage: rtsp_server.py [--auth=basic|digest --user=U --password=P]
#                       [--session-timeout=N] [--port=N] [--ignore-range]
#                       [--backchannel=FILE [--backchannel-rate=HZ] [--request-log=FILE]]
#                       'LAUNCH LINE' ['LAUNCH LINE' ...]
# With --auth every mount asks for that scheme (and only that one) and admits
# only the given user. --session-timeout=N announces and applies an N-second
# session time-out (GStreamer's default is 60). --port=N serves on port N
# (a server started again where a stopped one served) instead of a free one.
# --ignore-range ignores PLAY's Range, as a live camera does: a client that
# joins a running shared medium meets it where it is, rather than seeking it
# (and every other client of it) back to the start.
# --backchannel makes it an ONVIF server: a client that asks for the audio
# back channel ("Require: www.onvif.org/ver20/backchannel") is offered one
# more medium, G.711 A-law at --backchannel-rate (8000), whose RTP payload is
# appended to FILE a second of sound at a time; PLAY's Range is ignored. --request-log appends each
# DESCRIBE's Require header.
import ctypes
import sys
import threading

import gi
gi.require_version('Gst', '1.0')
gi.require_version('GstRtsp', '1.0')
gi.require_version('GstRtspServer', '1.0')
from gi.repository import GLib, Gst, GstRtsp, GstRtspServer


def make_auth(options):
    auth = GstRtspServer.RTSPAuth()
    token = GstRtspServer.RTSPToken()
    token.set_string('media.factory.role', 'user')
    if options['auth'] == 'basic':
        auth.add_basic(GstRtspServer.RTSPAuth.make_basic(options['user'], options['password']), token)
        auth.set_supported_methods(GstRtsp.RTSPAuthMethod.BASIC)
    else:
        auth.add_digest(options['user'], options['password'], token)
        auth.set_supported_methods(GstRtsp.RTSPAuthMethod.DIGEST)
    return auth


def log_require(path, context):
    result, value = context.request.get_header(GstRtsp.RTSPHeaderField.REQUIRE, 0)
    with open(path, 'a') as log:
        log.write('DESCRIBE Require: %s\n' % (value if result == GstRtsp.RTSPResult.OK else ''))
    return GstRtsp.RTSPStatusCode.OK


_rtsp = ctypes.CDLL('libgstrtsp-1.0.so.0')
_rtsp.gst_rtsp_message_remove_header.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]


def ignore_range(context):
    # The binding hands
    # out copies of the request: the header goes from the server's own
    # message, the context's fourth pointer.
    request = ctypes.c_void_p.from_address(hash(context) + 3 * ctypes.sizeof(ctypes.c_void_p)).value
    _rtsp.gst_rtsp_message_remove_header(request, int(GstRtsp.RTSPHeaderField.RANGE), -1)
    return GstRtsp.RTSPStatusCode.OK


def main():
    Gst.init(None)
    options = dict((a[2:].split('=', 1) + [''])[:2] for a in sys.argv[1:] if a.startswith('--'))
    launches = [a for a in sys.argv[1:] if not a.startswith('--')]
    backchannel = options.get('backchannel')
    server = GstRtspServer.RTSPOnvifServer() if backchannel else GstRtspServer.RTSPServer()
    server.set_address('127.0.0.1')
    server.set_service(options.get('port', '0'))
    if 'auth' in options:
        server.set_auth(make_auth(options))
    # A-law is a byte a sample: a rate's worth of bytes is a second of sound.
    rate = options.get('backchannel-rate', '8000')
    # GStreamer cannot seek a medium with a back channel; like a camera on a
    # live talk session, the stand-in then ignores PLAY's Range.
    if backchannel or 'ignore-range' in options:
        server.connect('client-connected', lambda _server, client: client.connect(
            'pre-play-request', lambda _client, context: ignore_range(context)))
    if 'request-log' in options:
        server.connect('client-connected', lambda _server, client: client.connect(
            'pre-describe-request', lambda _client, context: log_require(options['request-log'], context)))
    if 'session-timeout' in options:
        timeout = int(options['session-timeout'])
        server.connect('client-connected', lambda _server, client: client.connect(
            'new-session', lambda _client, session: session.set_timeout(timeout)))
    mounts = server.get_mount_points()
    for i, launch in enumerate(launches):
        factory = GstRtspServer.RTSPOnvifMediaFactory() if backchannel else GstRtspServer.RTSPMediaFactory()
        factory.set_launch(launch)
        if backchannel:
            factory.set_media_gtype(GstRtspServer.RTSPOnvifMedia.__gtype__)
            factory.set_backchannel_launch(
                '( capsfilter caps="application/x-rtp,media=audio,payload=8,clock-rate=%s,encoding-name=PCMA" '
                'name=depay_backchannel ! rtppcmadepay ! filesink location="%s" sync=false async=false '
                'buffer-mode=full buffer-size=%s )'
                % (rate, backchannel, rate))
        factory.set_shared(not backchannel)
        if 'auth' in options:
            factory.add_role_from_structure(Gst.Structure.new_from_string(
                'user, media.factory.access=(boolean)true, media.factory.construct=(boolean)true'))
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
