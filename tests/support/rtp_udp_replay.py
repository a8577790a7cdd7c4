#!/usr/bin/python3
# Runs with Debian's /usr/bin/python3.
# Plays recorded RTP packets (RFC 4571 file) to a receiver on loopback: starts
# the receiver command, waits until it listens on the RTP port, sends the
# packets, then a standard RTCP BYE (RFC 3550 bit order) so that the receiver
# ends its stream, and returns the receiver's exit status.
# Usage: rtp_udp_replay.py PACKETS PORT -- receiver command...
import socket
import struct
import subprocess
import sys
import time


def listening(port):
    hex_port = f':{port:04X}'
    with open('/proc/net/udp') as table:
        return any(line.split()[1].endswith(hex_port) for line in table.readlines()[1:])


def main():
    packets_path, port = sys.argv[1], int(sys.argv[2])
    command = sys.argv[4:] if sys.argv[3] == '--' else sys.argv[3:]
    receiver = subprocess.Popen(command)
    deadline = time.monotonic() + 30
    while not listening(port):
        if receiver.poll() is not None or time.monotonic() > deadline:
            receiver.kill()
            sys.exit('receiver did not listen')
        time.sleep(0.05)
    data = open(packets_path, 'rb').read()
    out = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    ssrc = b'\0\0\0\0'
    at = 0
    while at + 2 <= len(data):
        n = struct.unpack('>H', data[at:at + 2])[0]
        packet = data[at + 2:at + 2 + n]
        at += 2 + n
        ssrc = packet[8:12]
        out.sendto(packet, ('127.0.0.1', port))
        time.sleep(0.0005)
    bye = bytes([0x81, 203, 0, 1]) + ssrc
    for _ in range(3):
        out.sendto(bye, ('127.0.0.1', port + 1))
        time.sleep(0.1)
    try:
        return receiver.wait(timeout=30)
    except subprocess.TimeoutExpired:
        receiver.kill()
        return 1


sys.exit(main())
