#!/usr/bin/python3
# Runs with Debian's /usr/bin/python3.
# Records what a sender puts on the wire as RTP: binds an even/odd UDP port
# pair on 127.0.0.1, runs ffmpeg with the given input arguments and an RTP
# output to that pair, and writes every RTP and RTCP datagram received in
# RFC 4571 framing (2-byte big-endian length, then the packet) plus the SDP
# ffmpeg wrote.
# Usage: rtp_loopback_capture.py RTP_OUT RTCP_OUT SDP_OUT FORMAT -- ffmpeg input/codec args
# FORMAT is an ffmpeg RTP muxer: rtp or rtp_mpegts.
import os
import select
import socket
import struct
import subprocess
import sys
import time


def bind_pair():
    for _ in range(200):
        probe = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        probe.bind(('127.0.0.1', 0))
        port = probe.getsockname()[1] & ~1
        probe.close()
        rtp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        rtcp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        try:
            rtp.bind(('127.0.0.1', port))
            rtcp.bind(('127.0.0.1', port + 1))
        except OSError:
            rtp.close()
            rtcp.close()
            continue
        for s in (rtp, rtcp):
            s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 8 << 20)
        return port, rtp, rtcp
    sys.exit('no free UDP port pair')


def main():
    rtp_out, rtcp_out, sdp_out, fmt = sys.argv[1:5]
    args = sys.argv[6:] if sys.argv[5] == '--' else sys.argv[5:]
    port, rtp, rtcp = bind_pair()
    # ffmpeg writes no SDP for its MPEG-TS-over-RTP muxer: the stream is then
    # described by the static payload type 33 (RFC 3551) as a receiver expects.
    sdp_args = ['-sdp_file', sdp_out] if fmt != 'rtp_mpegts' else []
    if fmt == 'rtp_mpegts':
        with open(sdp_out, 'w') as sdp:
            sdp.write('v=0\r\no=- 0 0 IN IP4 127.0.0.1\r\ns=No Name\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n'
                      f'm=video {port} RTP/AVP 33\r\n')
    command = ['ffmpeg', '-nostdin', '-hide_banner', '-loglevel', 'error', '-y'] + args + [
        '-f', fmt] + sdp_args + [f'rtp://127.0.0.1:{port}?rtcpport={port + 1}&pkt_size=1400']
    sender = subprocess.Popen(command)
    files = {rtp: open(rtp_out, 'wb'), rtcp: open(rtcp_out, 'wb')}
    quiet_since = None
    deadline = time.monotonic() + 120
    while time.monotonic() < deadline:
        ready, _, _ = select.select([rtp, rtcp], [], [], 0.2)
        for s in ready:
            data = s.recv(65536)
            files[s].write(struct.pack('>H', len(data)) + data)
        if sender.poll() is not None:
            if ready:
                quiet_since = None
            elif quiet_since is None:
                quiet_since = time.monotonic()
            elif time.monotonic() - quiet_since > 0.5:
                break
    for f in files.values():
        f.close()
    if sender.wait() != 0 or not os.path.getsize(rtp_out):
        sys.exit('ffmpeg sender failed')


main()
