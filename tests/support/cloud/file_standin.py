#!/usr/bin/python3
# Runs with Debian's /usr/bin/python3. An HTTPS file server for the program's
# downloads on 127.0.0.1: serves the files of a folder by name, answers 404
# with an error page for anything else, and under "/stall/" sends a head and
# a few bytes of a longer body, then nothing more.
import argparse
import os
import ssl
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from standin_http import RecordingHandler, make_server, serve  # noqa: E402


class Handler(RecordingHandler):
    folder = None

    def do_GET(self):
        if self.path.startswith("/stall/"):
            self.record(b"", 200)
            self.send_response(200)
            self.send_header("Content-Length", "100000")
            self.end_headers()
            self.wfile.write(b"partial-bytes")
            self.wfile.flush()
            time.sleep(60)
            return
        name = self.path.lstrip("/")
        path = os.path.join(self.folder, name)
        if "/" in name or not os.path.isfile(path):
            self.respond(b"", 404, b"<html>not found</html>")
            return
        with open(path, "rb") as f:
            self.respond(b"", 200, f.read())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--folder", required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--log", required=True)
    args = parser.parse_args()
    Handler.folder = args.folder
    Handler.log_path = args.log
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    serve([make_server("127.0.0.1", 0, Handler, context)])


if __name__ == "__main__":
    main()
