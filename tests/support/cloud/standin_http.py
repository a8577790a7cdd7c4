# Runs with Debian's /usr/bin/python3. Shared pieces of the HTTP stand-ins:
# a handler that keeps the raw request head, a JSON-lines request log, and
# servers that announce themselves with "ready <port>" on standard output.
import base64
import hashlib
import json
import os
import re
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


class _RecordingReader:
    """Wraps the request stream and keeps every line read, so the raw
    header lines (blanks, quotes and all) can be checked byte for byte."""

    def __init__(self, inner):
        self.inner = inner
        self.lines = []

    def readline(self, *args):
        line = self.inner.readline(*args)
        self.lines.append(line)
        return line

    def read(self, *args):
        return self.inner.read(*args)

    def __getattr__(self, name):
        return getattr(self.inner, name)


class RecordingHandler(BaseHTTPRequestHandler):
    log_path = None
    log_lock = threading.Lock()

    def setup(self):
        super().setup()
        self.rfile = _RecordingReader(self.rfile)

    def log_message(self, *args):
        pass

    def raw_head(self):
        return b"".join(self.rfile.lines).decode("latin-1")

    def raw_header(self, name):
        """The first raw header line whose name matches (case ignored)."""
        for line in self.raw_head().split("\r\n")[1:]:
            if line.lower().startswith(name.lower() + ":"):
                return line
        return None

    def body(self):
        length = int(self.headers.get("Content-Length", "0") or 0)
        return self.rfile.read(length) if length > 0 else b""

    def record(self, body, status, **extra):
        entry = {"method": self.command, "path": self.path, "head": self.raw_head(),
                 "body": body.decode("latin-1"), "status": status}
        entry.update(extra)
        with self.log_lock:
            with open(self.log_path, "a") as log:
                log.write(json.dumps(entry) + "\n")

    def respond(self, request_body, status, body=b"", headers=(), **extra):
        """Logs the request first, so a client that has its answer always
        finds its request in the log."""
        self.record(request_body, status, **extra)
        self.answer(status, body, headers)

    def answer(self, status, body=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if body:
            self.wfile.write(body)


_TOKEN = re.compile(r'^UsernameToken Username="([^"]*)", PasswordDigest="([^"]*)", '
                    r'Nonce="([^"]*)", Created="([^"]*)"$')


def parse_token(text):
    """(user, digest, nonce, created) of a WSSE token, or None."""
    match = _TOKEN.match(text or "")
    return match.groups() if match else None


def wsse_digest(nonce, created, secret):
    joined = (nonce + created + secret).encode("utf-8")
    return base64.b64encode(hashlib.sha1(joined).digest()).decode("ascii")


def _exit_with_parent():
    # Standard input is a pipe from the test: end of file means the test is
    # gone, whatever way it ended, and the stand-in must not outlive it.
    sys.stdin.buffer.read()
    os._exit(0)


def serve(servers):
    """Announces the first server's port, then serves all until killed or
    until the test that started it is gone."""
    threading.Thread(target=_exit_with_parent, daemon=True).start()
    for server in servers[1:]:
        threading.Thread(target=server.serve_forever, daemon=True).start()
    print("ready %d" % servers[0].server_address[1], flush=True)
    servers[0].serve_forever()


def make_server(address, port, handler, context=None):
    server = ThreadingHTTPServer((address, port), handler)
    server.daemon_threads = True
    if context is not None:
        server.socket = context.wrap_socket(server.socket, server_side=True)
    return server


if __name__ == "__main__":
    sys.exit("a module of the stand-ins, not a program")
