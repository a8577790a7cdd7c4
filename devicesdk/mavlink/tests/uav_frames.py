#!/usr/bin/python3
# Runs with Debian's /usr/bin/python3 (python3-crcmod). MAVLink v1 frames made
# and checked independently of the library: struct for payloads, crcmod's
# CRC-16/MCRF4XX for the checksum.
#   frame ID FORMAT JSON-VALUES [SYSTEM]  -> the frame in hex
#   check HEX...                          -> "ok" per frame whose checksum holds
#   unpack FORMAT HEX                     -> the payload of a frame, unpacked, as JSON
import json
import struct
import sys

import crcmod.predefined

crc16 = crcmod.predefined.mkPredefinedCrcFun('crc-16-mcrf4xx')

# The CRC-extra bytes of the messages the drone service exchanges; any other
# id (3 among them) is summed with an extra of 0.
EXTRA = {0: 50, 1: 124, 2: 137, 11: 89, 20: 214, 22: 220, 23: 168, 24: 24, 25: 23, 30: 39,
         33: 104, 39: 254, 42: 28, 65: 118, 74: 20, 76: 152, 156: 19, 157: 21, 158: 134, 253: 83}


def checksum(header_and_payload, msgid):
    return crc16(header_and_payload + bytes([EXTRA.get(msgid, 0)]))


def frame(msgid, payload, system=1):
    body = bytes([len(payload), 0, system, 1, msgid]) + payload
    return b'\xfe' + body + struct.pack('<H', checksum(body, msgid))


def values(text):
    return [v.encode() if isinstance(v, str) else v for v in json.loads(text)]


def main(argv):
    if argv[0] == 'frame':
        system = int(argv[4]) if len(argv) > 4 else 1
        print(frame(int(argv[1]), struct.pack(argv[2], *values(argv[3])), system).hex())
    elif argv[0] == 'check':
        for text in argv[1:]:
            data = bytes.fromhex(text)
            n = data[1]
            ok = data[0] == 0xfe and len(data) == n + 8 and \
                struct.unpack('<H', data[6 + n:])[0] == checksum(data[1:6 + n], data[5])
            print('ok' if ok else 'bad ' + text)
    elif argv[0] == 'unpack':
        data = bytes.fromhex(argv[2])
        fields = struct.unpack(argv[1], data[6:6 + data[1]])
        print(json.dumps([f.decode('latin-1') if isinstance(f, bytes) else f for f in fields]))
    else:
        sys.exit('unknown verb ' + argv[0])


main(sys.argv[1:])
