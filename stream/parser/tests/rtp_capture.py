#!/usr/bin/python3
# Runs with Debian's /usr/bin/python3 (GStreamer bindings).
# Encodes a test source with GStreamer, records every encoded frame given to
# the RTP payloader (4-byte big-endian length, then the bytes) and every RTP
# packet it sends (RFC 4571 framing: 2-byte length, then the packet).
# Usage: rtp_capture.py h264|aac|jpeg FRAMES_OUT RTP_OUT
import struct
import sys

import gi
gi.require_version('Gst', '1.0')
from gi.repository import Gst

ENCODERS = {
    'h264': ('videotestsrc num-buffers=50 ! video/x-raw,width=320,height=240,framerate=25/1 ! '
             'x264enc key-int-max=25 bframes=0 ! video/x-h264,stream-format=byte-stream,alignment=au ! '
             'h264parse config-interval=-1 ! video/x-h264,stream-format=byte-stream,alignment=au',
             'rtph264pay pt=96 mtu=1000 aggregate-mode=none'),
    'aac': ('audiotestsrc num-buffers=40 samplesperbuffer=1024 ! audio/x-raw,rate=48000,channels=1 ! '
            'avenc_aac ! aacparse', 'rtpmp4gpay pt=97'),
    'jpeg': ('videotestsrc num-buffers=10 ! video/x-raw,format=I420,width=320,height=240,framerate=25/1 ! jpegenc',
             'rtpjpegpay pt=26'),
}


def main():
    kind, frames_out, rtp_out = sys.argv[1], sys.argv[2], sys.argv[3]
    Gst.init(None)
    source, payloader = ENCODERS[kind]
    pipeline = Gst.parse_launch(
        f'{source} ! tee name=t t. ! queue ! appsink name=frames sync=false emit-signals=true '
        f't. ! queue ! {payloader} ! rtpstreampay ! filesink location={rtp_out}')
    frames = open(frames_out, 'wb')

    def on_sample(sink):
        buf = sink.emit('pull-sample').get_buffer()
        data = buf.extract_dup(0, buf.get_size())
        frames.write(struct.pack('>I', len(data)) + data)
        return Gst.FlowReturn.OK

    pipeline.get_by_name('frames').connect('new-sample', on_sample)
    pipeline.set_state(Gst.State.PLAYING)
    msg = pipeline.get_bus().timed_pop_filtered(60 * Gst.SECOND, Gst.MessageType.EOS | Gst.MessageType.ERROR)
    pipeline.set_state(Gst.State.NULL)
    frames.close()
    if msg is None or msg.type != Gst.MessageType.EOS:
        sys.exit(1)


main()
