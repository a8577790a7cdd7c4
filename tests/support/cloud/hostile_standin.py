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


class HostileHandler(RecordingHandler):
    mode = None
    fetches = 0
    lock = threading.Lock()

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
