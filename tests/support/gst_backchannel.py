#!/usr/bin/python3
# Runs with Debian's /usr/bin/python3 (GStreamer bindings).
# Opens an RTSP URL with rtspsrc's ONVIF back channel and sends A-law audio
# on it: FRAMES frames of 160 bytes, frame i filled with the byte i + 1,
# payloaded by rtppcmapay. Prints "pushed=<n>" and exits 0 when every frame
# went out, 1 otherwise.
#   gst_backchannel.py URL FRAMES
import ctypes
import sys
import time

import gi
gi.require_version('Gst', '1.0')
from gi.repository import Gst, GLib

FRAME = 160

_gst = ctypes.CDLL('libgstreamer-1.0.so.0')
_gst.gst_mini_object_ref.argtypes = [ctypes.c_void_p]
_gst.gst_mini_object_ref.restype = ctypes.c_void_p


def give_away(sample):
    # rtspsrc takes the caller's reference of a pushed sample, which the
    # bindings would drop as well: hand it one of its own.
    _gst.gst_mini_object_ref(hash(sample))
    return sample


def main(url, frames):
    Gst.init(None)
    src = Gst.ElementFactory.make('rtspsrc')
    src.set_property('location', url)
    src.set_property('backchannel', 'onvif')
    src.set_property('protocols', 'tcp')
    player = Gst.Pipeline.new('player')
    player.add(src)
    back = {'id': None}

    def select_stream(_src, num, caps):
        if caps.get_structure(0).has_field('a-sendonly'):
            back['id'] = num
        return True

    def pad_added(_src, pad):
        sink = Gst.ElementFactory.make('fakesink')
        sink.set_property('sync', False)
        player.add(sink)
        sink.sync_state_with_parent()
        pad.link(sink.get_static_pad('sink'))

    src.connect('select-stream', select_stream)
    src.connect('pad-added', pad_added)
    player.set_state(Gst.State.PLAYING)

    payloader = Gst.parse_launch(
        'appsrc name=in format=time caps=audio/x-alaw,rate=8000,channels=1 ! rtppcmapay ! appsink name=out sync=false')
    payloader.set_state(Gst.State.PLAYING)
    appsrc = payloader.get_by_name('in')
    appsink = payloader.get_by_name('out')

    deadline = time.time() + 20
    while back['id'] is None and time.time() < deadline:
        GLib.MainContext.default().iteration(False)
        time.sleep(0.05)
    # Let PLAY complete before the first packet.
    end = time.time() + 2
    while time.time() < end:
        GLib.MainContext.default().iteration(False)
        time.sleep(0.02)
    pushed = 0
    if back['id'] is not None:
        for i in range(frames):
            buf = Gst.Buffer.new_wrapped(bytes([(i + 1) & 0xff]) * FRAME)
            buf.pts = i * 20 * Gst.MSECOND
            buf.duration = 20 * Gst.MSECOND
            appsrc.emit('push-buffer', buf)
            sample = appsink.emit('try-pull-sample', Gst.SECOND)
            if sample is None:
                break
            if src.emit('push-backchannel-sample', back['id'], give_away(sample)) == Gst.FlowReturn.OK:
                pushed += 1
            time.sleep(0.02)
    time.sleep(1)
    print('pushed=%d' % pushed)
    sys.stdout.flush()
    player.set_state(Gst.State.NULL)
    payloader.set_state(Gst.State.NULL)
    return 0 if pushed == frames else 1


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], int(sys.argv[2])))
