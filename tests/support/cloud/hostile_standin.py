#!/usr/bin/python3
# Runs with Debian's /usr/bin/python3. A hostile or broken cloud server for
# the HTTP clients' limits: each path (its first segment, extension dropped)
# or, with --mode, every path behaves one way:
#   endless     200 with a body that never ends (no length announced)
#   silent      reads the request and never answers
#   big         a valid 64 MiB civil reply, its length announced
#   bigstream   the same reply without a length (ends when the connection does)
#   loop        302 to itself, for ever
#   downgrade   302 to the same path over plain http
#   junk        200 with a body that is not JSON
#   wrongcode   200 with a civil envelope whose "code" is a string
#   live0       a live playlist with target duration 0 that changes at every
#               fetch; each fetch is logged with its time
#   seg         a small slice
# and, each request logged with its time:
#   short       announces 3,000 bytes, sends 1,000 and closes
#   cutchunk    a chunked body that closes before its last chunk
#   badchunk    a chunk size line "zz"
#   cuthead     closes in the middle of the headers
#   closeearly  reads the request and closes without a word
#   drip        announces 100,000 bytes and sends one every 0.2 s
#   stall       sends the headers of a 100-byte body, then nothing
#   nolocation  302 without a Location
#   chain/N     302 to chain/N-1; chain/0 answers 200 "end of chain"
#   ftp, file   302 to an ftp:// or a file:// address
#   continue    "100 Continue", then a 200 answer
#   hop         302 to /plain; plain answers 200 with a small JSON text
#   html        a 200 HTML page
#   list_X      a recorded list of one slice, X.ts (so a slice that
#               behaves as route X)
#   master      a master list naming media/vod.m3u8, a list of two slices
#               media/a.ts and media/b.ts
#   selfmaster  a master list naming itself; pingmaster and pongmaster name
#               each other; deepmaster/N names deepmaster/N-1, and
#               deepmaster/0 is the list of master
#   emptylive   a live list with no slice whose media sequence grows
#   stalelive   a live list of one slice that never changes
#   noseqlive   the same without a media sequence
#   backseq     first media sequence 5 with a.ts and b.ts, then 3 with c.ts,
#               d.ts and the end tag
#   hugetarget  a live list naming a target duration of 2^31-1, its media
#               sequence growing
# Listens with TLS under the test CA when a certificate is given.
import argparse
import json
import os
import ssl
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from standin_http import RecordingHandler, make_server, serve  # noqa: E402

BIG_BYTES = 64 << 20
CHUNK = b"[" * 65536


def civil_reply(url_length):
    head = b'{"code":1000,"desc":"ok","data":{"url":"'
    tail = b'"}}'
    return head, url_length - len(head) - len(tail), tail


VOD = "#EXTM3U\n#EXT-X-TARGETDURATION:4\n%s#EXT-X-ENDLIST\n"


def live_list(sequence, slices, target=2, end=False):
    text = "#EXTM3U\n#EXT-X-TARGETDURATION:%d\n#EXT-X-MEDIA-SEQUENCE:%d\n" % (target, sequence)
    text += "".join("#EXTINF:4,\n%s\n" % name for name in slices)
    return text + ("#EXT-X-ENDLIST\n" if end else "")


class HostileHandler(RecordingHandler):
    mode = None
    fetches = 0
    counts = {}
    lock = threading.Lock()

    def count(self, route):
        with self.lock:
            HostileHandler.counts[route] = HostileHandler.counts.get(route, 0) + 1
            number = HostileHandler.counts[route]
        self.record(b"", 0, at=time.monotonic(), fetch=number)
        return number

    def raw(self, data):
        self.close_connection = True
        self.stream([data])

    def scripted(self, route, rest, number):
        """The routes that misbehave step by step; False for another route."""
        if route == "short":
            self.raw(b"HTTP/1.1 200 OK\r\nContent-Length: 3000\r\n\r\n" + b"\x47" * 1000)
        elif route == "cutchunk":
            self.raw(b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n400\r\n" + b"\x47" * 1024 + b"\r\n")
        elif route == "badchunk":
            self.raw(b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n" + b"\x47" * 16 + b"\r\n")
        elif route == "cuthead":
            self.raw(b"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Le")
        elif route == "closeearly":
            self.close_connection = True
        elif route == "drip":
            self.raw(b"HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n")
            self.stream(iter(lambda: time.sleep(0.2) or b"\x47", None))
        elif route == "stall":
            self.raw(b"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n")
            time.sleep(600)
        elif route == "nolocation":
            self.answer(302, b"moved")
        elif route == "chain":
            hops = int(rest or "0")
            if hops > 0:
                self.answer(302, b"", [("Location", "/chain/%d" % (hops - 1))])
            else:
                self.answer(200, b"end of chain")
        elif route == "ftp":
            self.answer(302, b"", [("Location", "ftp://127.0.0.1/x")])
        elif route == "file":
            self.answer(302, b"", [("Location", "file:///etc/passwd")])
        elif route == "continue":
            self.raw(b"HTTP/1.1 100 Continue\r\n\r\n"
                     b"HTTP/1.1 200 OK\r\nContent-Length: 10\r\nServer: stats1\r\n\r\n{\"code\":0}")
        elif route == "hop":
            self.answer(302, b"", [("Location", "/plain")])
        elif route == "plain":
            self.answer(200, b'{"code":0}', [("Content-Type", "application/json")])
        elif route == "html":
            self.answer(200, b"<html><body>not here</body></html>", [("Content-Type", "text/html")])
        elif route.startswith("list_"):
            self.answer(200, (VOD % ("#EXTINF:4,\n%s.ts\n" % route[5:])).encode())
        elif route in ("master", "deepmaster") and (route == "master" or rest == "0"):
            self.answer(200, b"#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=100000\n" +
                        (b"media/vod.m3u8\n" if route == "master" else b"/media/vod.m3u8\n"))
        elif route == "deepmaster":
            self.answer(200, b"#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=100000\n%d\n" % (int(rest) - 1))
        elif route == "media":
            if rest.endswith(".m3u8"):
                self.answer(200, (VOD % "#EXTINF:4,\na.ts\n#EXTINF:4,\nb.ts\n").encode())
            else:
                self.answer(200, rest.encode() * 100)
        elif route in ("selfmaster", "pingmaster", "pongmaster"):
            name = {"selfmaster": "selfmaster", "pingmaster": "pongmaster", "pongmaster": "pingmaster"}[route]
            self.answer(200, b"#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\n%s.m3u8\n" % name.encode())
        elif route == "emptylive":
            self.answer(200, live_list(number, []).encode())
        elif route == "stalelive":
            self.answer(200, live_list(7, ["a.ts"]).encode())
        elif route == "noseqlive":
            self.answer(200, b"#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:4,\na.ts\n")
        elif route == "backseq":
            first = number == 1
            self.answer(200, (live_list(5, ["a.ts", "b.ts"]) if first else
                              live_list(3, ["c.ts", "d.ts"], end=True)).encode())
        elif route == "hugetarget":
            self.answer(200, live_list(number, ["a.ts"], target=2147483647).encode())
        elif len(route) == 1 and route in "abcd":
            self.answer(200, route.encode() * 188)
        else:
            return False
        return True

    def route(self):
        if self.mode:
            return self.mode
        segment = self.path.split("?", 1)[0].lstrip("/").split("/", 1)[0]
        return segment.split(".", 1)[0]

    def log_fetch(self):
        with self.lock:
            HostileHandler.fetches += 1
            count = HostileHandler.fetches
        self.record(b"", 200, at=time.monotonic(), fetch=count)
        return count

    def stream(self, pieces):
        try:
            for piece in pieces:
                self.wfile.write(piece)
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError, OSError):
            pass

    def big(self, announce):
        head, fill, tail = civil_reply(BIG_BYTES)
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        if announce:
            self.send_header("Content-Length", str(BIG_BYTES))
        self.end_headers()
        block = b"a" * 65536
        pieces = [head] + [block] * (fill // len(block)) + [b"a" * (fill % len(block)), tail]
        self.stream(pieces)

    def handle_any(self):
        self.body()
        route = self.route()
        if route not in ("endless", "silent", "big", "bigstream", "loop", "downgrade", "junk", "wrongcode", "live0",
                         "seg"):
            number = self.count(route)
            parts = self.path.split("?", 1)[0].lstrip("/").split("/", 1)
            if self.scripted(route, parts[1] if len(parts) > 1 else "", number):
                return
        if route == "endless":
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.end_headers()
            self.stream(iter(lambda: CHUNK, None))
        elif route == "silent":
            time.sleep(600)
        elif route == "big":
            self.big(True)
        elif route == "bigstream":
            self.big(False)
        elif route == "loop":
            self.answer(302, b"", [("Location", self.path)])
        elif route == "downgrade":
            host = self.headers.get("Host", "")
            self.answer(302, b"", [("Location", "http://%s%s" % (host, self.path))])
        elif route == "junk":
            self.answer(200, b"<html>not json</html>", [("Content-Type", "application/json")])
        elif route == "wrongcode":
            self.answer(200, json.dumps({"code": "1000", "desc": "ok", "data": {"url": "x"}}).encode(),
                        [("Content-Type", "application/json")])
        elif route == "live0":
            count = self.log_fetch()
            text = "#EXTM3U\n#EXT-X-TARGETDURATION:0\n#EXT-X-MEDIA-SEQUENCE:%d\n#EXTINF:0.1,\nseg.ts\n" % count
            self.answer(200, text.encode())
        elif route == "seg":
            self.answer(200, b"\x47" * 188)
        else:
            self.answer(404, b"")

    do_GET = handle_any
    do_POST = handle_any


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--listen", required=True, help="address:port[:cert:key]")
    parser.add_argument("--mode")
    parser.add_argument("--log", required=True)
    args = parser.parse_args()
    HostileHandler.mode = args.mode
    HostileHandler.log_path = args.log
    parts = args.listen.split(":")
    context = None
    if len(parts) == 4:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(parts[2], parts[3])
    serve([make_server(parts[0], int(parts[1]), HostileHandler, context)])


if __name__ == "__main__":
    main()
