#!/usr/bin/python3
# Runs with Debian's /usr/bin/python3. A stand-in for a device's upgrade
# service (plain HTTP on 127.0.0.1, port chosen by the system unless --port
# names one, as the service's own behind a device tunnel). It checks the
# WSSE token of every request that carries one: a 56-character digest over
# the two device-password forms, or a 28-character one over the password,
# and answers 401 on a mismatch or a replayed nonce.
import argparse
import hashlib
import hmac
import os
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from standin_http import RecordingHandler, make_server, parse_token, serve, wsse_digest  # noqa: E402

ALPHABET = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
UPGRADE_REPLY = b'{"state":"upgrading"}'
PROGRESS_REPLY = b'{"progress":42}'


def pwd8(password):
    d = hashlib.md5(password.encode()).digest()
    return "".join(ALPHABET[(d[2 * i] + d[2 * i + 1]) % 62] for i in range(8))


def pwd32(user, password, serial):
    return hashlib.md5(("%s:Login to %s:%s" % (user, serial, password)).encode()).hexdigest().upper()


class UpgradeHandler(RecordingHandler):
    user = password = serial = ""
    nonces = set()
    lock = threading.Lock()

    def check_wsse(self):
        """'absent', 'ok' or 'bad'."""
        line = self.raw_header("X-WSSE")
        if line is None:
            return "absent"
        token = parse_token(line[len("X-WSSE:"):]) if line.startswith("X-WSSE:") else None
        if token is None or token[0] != self.user:
            return "bad"
        _, digest, nonce, created = token
        if len(digest) == 56:
            expected = (wsse_digest(nonce, created, pwd8(self.password))
                        + wsse_digest(nonce, created, pwd32(self.user, self.password, self.serial)))
        else:
            expected = wsse_digest(nonce, created, self.password)
        with self.lock:
            replay = nonce in self.nonces
            self.nonces.add(nonce)
        return "ok" if not replay and hmac.compare_digest(expected, digest) else "bad"

    def do_POST(self):
        body = self.body()
        wsse = self.check_wsse()
        if wsse == "bad":
            return self.respond(body, 401, wsse=wsse)
        routes = {"/upgrade-service/upgrade": (200, UPGRADE_REPLY), "/upgrade-service/progress": (200, PROGRESS_REPLY),
                  "/echo": (200, b"echo")}
        if self.path == "/redirect":
            return self.respond(body, 302, b"", [("Location", "/upgrade-service/progress")], wsse=wsse)
        if self.path == "/silent":
            time.sleep(10)
        status, reply = routes.get(self.path, (404, b"not here"))
        self.respond(body, status, reply, wsse=wsse)

    # A followed redirect may arrive as GET.
    do_GET = do_POST


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--serial", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--port", type=int, default=0)
    args = parser.parse_args()
    UpgradeHandler.user, UpgradeHandler.password, UpgradeHandler.serial = args.user, args.password, args.serial
    UpgradeHandler.log_path = args.log
    serve([make_server("127.0.0.1", args.port, UpgradeHandler)])


if __name__ == "__main__":
    main()
