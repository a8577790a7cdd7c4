#!/usr/bin/python3
# Runs with Debian's /usr/bin/python3. A stand-in for the cloud storage
# service of the HLS client's storage variant, on plain HTTP:
#   POST <base>m3u8-file/url?client-id=1  the playlist's address and a token
#        (--mode accept: Result 20000 with Token and Path; refuse: 20001;
#        garbage: a body that is not JSON)
#   GET  /playlist/<name>                 the playlist file
#   POST <base>dowload/file-stream/s3?client-id=1  one slice (by the body's
#        Path and Token), byte ranges honoured
# Every POST must carry a fresh X-WSSE token whose digest matches the
# password, and a JSON body; anything else is answered 401 or 400.
import argparse
import json
import os
import re
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from standin_http import RecordingHandler, make_server, parse_token, serve, wsse_digest  # noqa: E402

NONCE = re.compile(r"^[A-Za-z0-9]{32}$")
TOKEN = "tok-\"7\\x"  # needs escaping inside JSON


class Handler(RecordingHandler):
    args = None
    seen = set()
    lock = threading.Lock()

    def wsse_ok(self):
        line = self.raw_header("X-WSSE") or ""
        token = parse_token(line[len("X-WSSE:"):]) if line.startswith("X-WSSE:") else None
        if token is None or token[0] != self.args.user or not NONCE.match(token[2]):
            return False
        with self.lock:
            if token[2] in self.seen:
                return False
            self.seen.add(token[2])
        return wsse_digest(token[2], token[3], self.args.password) == token[1]

    def json_body(self, raw):
        try:
            body = json.loads(raw)
        except ValueError:
            return None
        return body if isinstance(body, dict) else None

    def do_GET(self):
        name = self.path[len("/playlist/"):] if self.path.startswith("/playlist/") else ""
        path = os.path.join(self.args.folder, name)
        if not name or "/" in name or not os.path.isfile(path):
            return self.respond(b"", 404)
        with open(path, "rb") as f:
            self.respond(b"", 200, f.read())

    def do_POST(self):
        raw = self.body()
        base = "/" + self.args.base
        if not self.wsse_ok():
            return self.respond(raw, 401, wsse=False)
        body = self.json_body(raw)
        if body is None:
            return self.respond(raw, 400, wsse=True)
        if self.path == base + "m3u8-file/url?client-id=1":
            heads = {h: self.raw_header(h) for h in ("Authorization", "Content-Type", "User-Agent")}
            expected = {"Authorization": "Authorization:WSSE profile=UsernameToken",
                        "Content-Type": "Content-Type:application-json", "User-Agent": "User-Agent:QUENTOR"}
            if heads != expected or body != {"Bucket": self.args.bucket, "Host": self.args.host,
                                             "Path": self.args.path}:
                return self.respond(raw, 400, wsse=True)
            if self.args.mode == "garbage":
                return self.respond(raw, 200, b"<html>gateway</html>", wsse=True)
            result = 20000 if self.args.mode == "accept" else 20001
            port = self.server.server_address[1]
            reply = {"Result": result, "Msg": "Success" if result == 20000 else "Failed", "Token": TOKEN,
                     "Path": "http://127.0.0.1:%d/playlist/%s" % (port, self.args.playlist)}
            return self.respond(raw, 200, json.dumps(reply).encode(), wsse=True)
        if self.path == base + "dowload/file-stream/s3?client-id=1":
            if body.get("Token") != TOKEN or body.get("Bucket") != self.args.bucket or \
                    body.get("Host") != self.args.host:
                return self.respond(raw, 403, wsse=True)
            path = os.path.join(self.args.folder, os.path.basename(str(body.get("Path", ""))))
            if not os.path.isfile(path):
                return self.respond(raw, 404, wsse=True)
            data = open(path, "rb").read()
            match = re.match(r"^bytes=(\d+)-(\d*)$", self.headers.get("Range", ""))
            if match:
                first = int(match.group(1))
                last = int(match.group(2)) if match.group(2) else len(data) - 1
                return self.respond(raw, 206, data[first:last + 1], wsse=True)
            return self.respond(raw, 200, data, wsse=True)
        self.respond(raw, 404, wsse=True)


def main():
    parser = argparse.ArgumentParser()
    for name in ("folder", "user", "password", "log", "mode", "bucket", "host", "path", "base", "playlist"):
        parser.add_argument("--" + name, required=True)
    args = parser.parse_args()
    Handler.args = args
    Handler.log_path = args.log
    serve([make_server("127.0.0.1", 0, Handler)])


if __name__ == "__main__":
    main()
