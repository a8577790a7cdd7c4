#!/usr/bin/python3
# Runs with Debian's /usr/bin/python3.
# Rewrites a transport stream as a program stream the way cameras write it:
# one pack per frame, each frame's PES packets together (split at 65,000
# payload bytes), a program stream map in front of every key frame, and the
# stream types of the transport stream's PMT in that map.
# Optional: --alaw FILE adds raw A-law samples as 40 ms frames (stream type
# 0x90, PES id 0xC1) with their own time stamps.
import struct
import sys

def pts_bytes(flag, pts):
    return bytes([(flag << 4) | (((pts >> 30) & 7) << 1) | 1, (pts >> 22) & 0xFF,
                  (((pts >> 15) & 0x7F) << 1) | 1, (pts >> 7) & 0xFF, ((pts & 0x7F) << 1) | 1])

def pes(stream_id, payload, pts):
    header = b'\x80' + (b'\x80\x05' + pts_bytes(2, pts) if pts is not None else b'\x00\x00')
    body = header + payload
    return b'\x00\x00\x01' + bytes([stream_id]) + struct.pack('>H', len(body)) + body

def pack_header(scr):
    base = scr
    return (b'\x00\x00\x01\xba' + bytes([0x44 | ((base >> 27) & 0x38) | ((base >> 28) & 3), (base >> 20) & 0xFF,
            ((base >> 12) & 0xF8) | 4 | ((base >> 13) & 3), (base >> 5) & 0xFF, ((base << 3) & 0xF8) | 4, 1,
            0x01, 0x89, 0xC3, 0xF8]))

def psm(entries):
    es = b''.join(bytes([t, sid]) + b'\x00\x00' for t, sid in entries)
    body = b'\xe0\xff' + b'\x00\x00' + struct.pack('>H', len(es)) + es + b'\x00\x00\x00\x00'
    return b'\x00\x00\x01\xbc' + struct.pack('>H', len(body)) + body

def read_ts(path):
    data = open(path, 'rb').read()
    pmt_pids, streams, pes_by_pid, order = set(), {}, {}, []
    for off in range(0, len(data) - 187, 188):
        p = data[off:off + 188]
        if p[0] != 0x47:
            continue
        pid = ((p[1] & 0x1F) << 8) | p[2]
        pusi = p[1] & 0x40
        afc = (p[3] >> 4) & 3
        pay = p[4:] if afc == 1 else (p[5 + p[4]:] if afc == 3 else b'')
        if pid == 0 and pusi:
            sec = pay[1 + pay[0]:]
            n = ((sec[1] & 0xF) << 8 | sec[2]) - 9
            for k in range(0, n, 4):
                e = sec[8 + k:12 + k]
                if (e[0] << 8 | e[1]) != 0:
                    pmt_pids.add(((e[2] & 0x1F) << 8) | e[3])
        elif pid in pmt_pids and pusi:
            sec = pay[1 + pay[0]:]
            slen = (sec[1] & 0xF) << 8 | sec[2]
            info = (sec[10] & 0xF) << 8 | sec[11]
            at, end = 12 + info, 3 + slen - 4
            while at + 5 <= end:
                streams[((sec[at + 1] & 0x1F) << 8) | sec[at + 2]] = sec[at]
                at += 5 + (((sec[at + 3] & 0xF) << 8) | sec[at + 4])
        elif pid in streams:
            if pusi:
                pes_by_pid[pid] = bytearray()
                order.append((pid, pes_by_pid[pid]))
            if pid in pes_by_pid:
                pes_by_pid[pid] += pay
    frames = []
    for pid, raw in order:
        flags, hdl = raw[7] >> 6, raw[8]
        pts = None
        if flags & 2:
            q = raw[9:14]
            pts = ((q[0] >> 1) & 7) << 30 | q[1] << 22 | (q[2] >> 1) << 15 | q[3] << 7 | q[4] >> 1
        frames.append((pid, streams[pid], pts, bytes(raw[9 + hdl:])))
    return streams, frames

def main():
    src, dst = sys.argv[1], sys.argv[2]
    alaw = sys.argv[sys.argv.index('--alaw') + 1] if '--alaw' in sys.argv else None
    streams, frames = read_ts(src)
    ids, video_id, audio_id = {}, 0xE0, 0xC0
    for pid, stype in sorted(streams.items()):
        if stype in (0x02, 0x10, 0x1B, 0x24):
            ids[pid] = video_id
            video_id += 1
        else:
            ids[pid] = audio_id
            audio_id += 1
    entries = [(streams[pid], ids[pid]) for pid in sorted(streams)]
    if alaw:
        entries.append((0x90, 0xC1 if audio_id == 0xC1 else audio_id))
        alaw_id = entries[-1][1]
        samples = open(alaw, 'rb').read()
        start = min(f[2] for f in frames if f[2] is not None)
        pending = [(None, 0x90, start + k * 90000 // 8000, samples[k:k + 320])
                   for k in range(0, len(samples) - 319, 320)]
        # Interleaved by time with the other audio; video keeps its order.
        merged = []
        for f in frames:
            if ids[f[0]] < 0xE0:
                while pending and pending[0][2] <= f[2]:
                    merged.append(pending.pop(0))
            merged.append(f)
        frames = merged + pending
    out = bytearray()
    for pid, stype, pts, payload in frames:
        sid = ids[pid] if pid is not None else alaw_id
        out += pack_header(pts or 0)
        is_video = sid >= 0xE0
        if is_video and (payload.find(b'\x00\x00\x01\x65') >= 0 or payload.find(b'\x00\x00\x01\x67') >= 0 or
                         payload.find(b'\x00\x00\x01\x40') >= 0 or payload.find(b'\x00\x00\x01\xb3') >= 0):
            out += psm(entries)
        for k in range(0, max(len(payload), 1), 65000):
            out += pes(sid, payload[k:k + 65000], pts if k == 0 else None)
    out += pack_header(0)
    open(dst, 'wb').write(bytes(out))

main()
