#!/usr/bin/python3
# Runs with Debian's /usr/bin/python3 (GStreamer bindings).
# Feeds recorded H.264 RTP packets (RFC 4571 file) to GStreamer's rtph264depay.
#   md5 PACKETS   decodes the pictures and prints the MD5 of each I420 frame
#   bench PACKETS depacketises only (file source, rtpstreamdepay for the
#                 framing, rtph264depay) and prints
#                 "bytes=<payload bytes> frames=<access units> seconds=<time>"
import hashlib
import struct
import sys
import time

import gi
gi.require_version('Gst', '1.0')
from gi.repository import Gst

CAPS = 'application/x-rtp,media=video,clock-rate=90000,encoding-name=H264,payload=96'


def read_packets(path):
    data = open(path, 'rb').read()
    packets, at = [], 0
    while at + 2 <= len(data):
        n = struct.unpack('>H', data[at:at + 2])[0]
        packets.append(data[at + 2:at + 2 + n])
        at += 2 + n
    return packets


def run(pipeline_text, packets, on_buffer):
    pipeline = Gst.parse_launch(pipeline_text)
    src = pipeline.get_by_name('src')
    sink = pipeline.get_by_name('sink')
    sink.connect('new-sample', lambda s: (on_buffer(s.emit('pull-sample').get_buffer()), Gst.FlowReturn.OK)[1])
    buffers = []
    for i, p in enumerate(packets):
        buf = Gst.Buffer.new_wrapped(p)
        buf.pts = i * 1000
        buffers.append(buf)
    if not packets:
        # A file source prerolls first, so that only the data flow is timed.
        pipeline.set_state(Gst.State.PAUSED)
        pipeline.get_state(Gst.CLOCK_TIME_NONE)
    start = time.perf_counter()
    pipeline.set_state(Gst.State.PLAYING)
    for buf in buffers:
        src.emit('push-buffer', buf)
    if packets:
        src.emit('end-of-stream')
    msg = pipeline.get_bus().timed_pop_filtered(120 * Gst.SECOND, Gst.MessageType.EOS | Gst.MessageType.ERROR)
    seconds = time.perf_counter() - start
    pipeline.set_state(Gst.State.NULL)
    if msg is None or msg.type != Gst.MessageType.EOS:
        sys.exit('pipeline failed')
    return seconds


def main():
    mode, path = sys.argv[1], sys.argv[2]
    Gst.init(None)
    packets = read_packets(path)
    source = f'appsrc name=src format=time caps="{CAPS}" ! rtph264depay'
    if mode == 'md5':
        def print_md5(buf):
            ok, info = buf.map(Gst.MapFlags.READ)
            print(hashlib.md5(bytes(info.data)).hexdigest(), flush=True)
            buf.unmap(info)
        run(f'{source} ! h264parse ! avdec_h264 ! videoconvert ! video/x-raw,format=I420 ! '
            'appsink name=sink emit-signals=true sync=false', packets, print_md5)
    else:
        counts = {'frames': 0, 'bytes': 0}

        def count(buf):
            counts['frames'] += 1
            counts['bytes'] += buf.get_size()
        seconds = run(f'filesrc name=src location="{path}" ! application/x-rtp-stream ! rtpstreamdepay ! '
                      f'{CAPS} ! rtph264depay ! video/x-h264,stream-format=byte-stream,alignment=au ! '
                      'appsink name=sink emit-signals=true sync=false', [], count)
        payload = sum(len(p) - 12 for p in packets)
        print(f'bytes={payload} frames={counts["frames"]} seconds={seconds:.6f}')


main()
