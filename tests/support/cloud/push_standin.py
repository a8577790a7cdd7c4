#!/usr/bin/python3
# Runs with Debian's /usr/bin/python3. A stand-in for the cloud's push
# service on 127.0.0.1: the plain-HTTP register request and, on the same
# port, the kept-alive push connection with its login and heart-beats. It
# checks every request as strictly as the service: exact head lines, bodies
# byte-equal to JsonCpp's styled text, "sign" the MD5 of the signature text
# under its own nonce and secret, and the secret never on the wire. After the
# first accepted login it pushes a fixed series of messages and checks the
# answers; with --drop it then closes the connection once. Every event is a
# JSON line in --log; a failed check is an "error" event.
import argparse
import hashlib
import json
import os
import queue
import re
import socket
import socketserver
import sys
import threading
import time

ARGS = None
LOCK = threading.Lock()
STATE = {"logins": 0, "connections": 0, "pushed": False}

REGISTER_PATH = "/openapi/general.push.register"
LOGIN_PATH = "/openapi/general.push.login"
HEARTBEAT_PATH = "/openapi/general.push.hb"
USER_AGENT = "Tavrin PC V2.20"
UUID = re.compile(r"^\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\}$")

# (bytes written at once, CSeq of the answer expected, or None for no answer).
# A message with an apostrophe gets no answer: the next answer must be the
# following message's.
PUSHES = [
    ([b"POST /push HTTP/1.1\r\nCSeq: 7\r\nContent-Length: 5\r\n\r\nhello"], [7]),
    ([b"POST /push HTTP/1.1\r\nContent-Length: 4\r\n\r\nnone"], [0]),
    ([b"POST /push HTTP/1.1\r\nCSeq: 8\r\nContent-Length: 4\r\n\r\nit's"], []),
    ([b"POST /push HTTP/1.1\r\nCSeq: 9\r\nContent-Length: %d\r\n\r\n" % len("温度 ok ü".encode())
      + "温度 ok ü".encode()], [9]),
    ([b"POST /push HTTP/1.1\r\nCSeq: 11\r\nContent-Length: 5\r\n\r\nfirst"
      b"POST /push HTTP/1.1\r\nCSeq: 12\r\nContent-Length: 6\r\n\r\nsecond"], [11, 12]),
    ([b"POST /push HTTP/1.1\r\nCSeq: 13\r\nCont", b"ent-Length: 10\r\n\r\nsplit-body"], [13]),
]


def log(event, **fields):
    fields["event"] = event
    with LOCK:
        with open(ARGS.log, "a") as out:
            out.write(json.dumps(fields) + "\n")


def styled(value):
    """JsonCpp's styled text of an object without arrays."""
    return json.dumps(value, indent=3, sort_keys=True, separators=(",", " : ")) + "\n"


def read_message(stream):
    """(head bytes, body bytes) of the next message, or None at the end."""
    head = b""
    try:
        while not head.endswith(b"\r\n\r\n"):
            byte = stream.read(1)
            if not byte:
                return None
            head += byte
        length = 0
        for line in head.split(b"\r\n")[1:]:
            if line.lower().startswith(b"content-length:"):
                length = int(line.split(b":", 1)[1])
        body = stream.read(length) if length else b""
    except OSError:  # reset by the client
        return None
    return head, body


def check_body(kind, raw_head, body, expected_app_id):
    """Checks a register or login body; the client's own values (custom,
    mac, time) are taken from it and checked for form."""
    try:
        sent = json.loads(body)
        params, system = sent["params"], sent["system"]
        custom, mac, stamp = params["custom"], params["mac"], system["time"]
    except (ValueError, KeyError, TypeError) as error:
        log("error", what="%s body: %s" % (kind, error), body=body.decode("latin-1"))
        return
    if not UUID.match(custom):
        log("error", what="custom is no UUID text: %r" % custom)
    if not stamp.isdigit() or abs(int(stamp) - time.time()) > 300:
        log("error", what="time text %r" % stamp)
    if kind == "register":
        fields = [("IMEI", ""), ("custom", custom), ("mac", mac), ("platform", "PC")]
        app_id = "abcdefghijklmnopqrstuvwx"
    else:
        fields = [("IMEI", ""), ("custom", custom), ("hardware", ""), ("mac", mac), ("platform", "PC"),
                  ("software", "Tavrin PC Client"), ("system", "windows"), ("version", "2.0")]
        app_id = expected_app_id
    signature = ",".join("%s:%s" % f for f in fields + [("time", stamp), ("nonce", ARGS.nonce),
                                                          ("appSecret", ARGS.secret)])
    expected = {"id": 4, "params": dict(fields),
                "system": {"appId": app_id, "nonce": ARGS.nonce,
                           "sign": hashlib.md5(signature.encode()[:511]).hexdigest(),
                           "time": stamp, "ver": "1.0"}}
    if body != styled(expected).encode():
        log("error", what="%s body differs" % kind, body=body.decode("latin-1"),
            expected=styled(expected))
    if ARGS.secret.encode() in raw_head + body:
        log("error", what="the application secret was sent")


class Connection(socketserver.StreamRequestHandler):
    def setup(self):
        super().setup()
        # Replies from the reading thread and pushes from the pushing thread
        # never interleave inside one message (a split push holds it).
        self.write_lock = threading.Lock()

    def send(self, data):
        with self.write_lock:
            self.write_now(data)

    def write_now(self, data):
        try:
            self.wfile.write(data)
            self.wfile.flush()
        except OSError:
            pass  # the connection is gone; the reader logs "closed"

    def handle(self):
        first = read_message(self.rfile)
        if first is None:
            return
        head, body = first
        if head.startswith(b"POST " + REGISTER_PATH.encode() + b" HTTP/1.1\r\n"):
            self.register(head, body)
        else:
            with LOCK:
                STATE["connections"] += 1
                number = STATE["connections"]
            self.push_connection(number, first)

    def register(self, head, body):
        lines = head.decode("latin-1").split("\r\n")
        for wanted in ("User-Agent: " + USER_AGENT, "Content-Type: application/json",
                       "Content-Length: %d" % len(body)):
            if wanted not in lines:
                log("error", what="register head lacks %r" % wanted, head=head.decode("latin-1"))
        check_body("register", head, body, None)
        log("register")
        reply = json.dumps({"code": ARGS.register_code, "data": {"clientID": ARGS.client_id}}).encode()
        if ARGS.register_nesting:
            reply = b"[" * ARGS.register_nesting
        self.wfile.write(b"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n"
                         b"Content-Length: %d\r\n\r\n%s" % (len(reply), reply))

    def push_connection(self, number, first):
        answers = queue.Queue()
        message = first
        while message is not None:
            head, body = message
            start = head.split(b"\r\n", 1)[0]
            if start.startswith(b"HTTP/"):
                answers.put(head + body)
            else:
                self.request_from_client(number, head, body, answers)
            message = read_message(self.rfile)
        log("closed", conn=number)

    def request_from_client(self, number, head, body, answers):
        lines = head.decode("latin-1").split("\r\n")
        path = lines[0].split(" ")[1] if " " in lines[0] else ""
        seq = -1
        for line in lines:
            if line.startswith("CSeq: "):
                seq = int(line[6:])
        expected = ["POST %s HTTP/1.1" % path, "User-Agent: " + USER_AGENT, "Content-Type: application/json",
                    "Connection: Keep-Alive", "Accept-Encoding: gzip", "Accept-Language: en,*",
                    "CSeq: %d" % seq, "Host: 127.0.0.1:%d" % ARGS.port, "Content-Length: %d" % len(body), "", ""]
        if lines != expected:
            log("error", what="request head", head=head.decode("latin-1"))
        if path == HEARTBEAT_PATH:
            log("heartbeat", conn=number, cseq=seq)
            self.send(b"HTTP/1.1 200 OK\r\nCSeq: %d\r\n\r\n" % seq)
            return
        if path != LOGIN_PATH:
            log("error", what="unknown request %s" % path)
            return
        check_body("login", head, body, ARGS.app_id)
        with LOCK:
            STATE["logins"] += 1
            refuse = ARGS.refuse_first_login and STATE["logins"] == 1
            push = not refuse and not STATE["pushed"]
            STATE["pushed"] = STATE["pushed"] or push
        log("login", conn=number, cseq=seq, accepted=not refuse)
        reply = b'{"code": %d}' % (1 if refuse else 0)
        self.send(b"HTTP/1.1 200 OK\r\nCSeq: %d\r\nContent-Length: %d\r\n\r\n%s" % (seq, len(reply), reply))
        if push:
            threading.Thread(target=self.push_series, args=(answers,), daemon=True).start()

    def push_series(self, answers):
        for writes, expected in PUSHES:
            with self.write_lock:
                for i, data in enumerate(writes):
                    if i:
                        time.sleep(0.3)  # the client must keep the first part
                    self.write_now(data)
            for seq in expected:
                try:
                    answer = answers.get(timeout=20)
                except queue.Empty:
                    log("error", what="no answer for CSeq %d" % seq)
                    return
                wanted = b"HTTP/1.1 200 OK \r\nConnection: Keep-Alive\r\nCSeq: %d\r\n\r\n" % seq
                if answer != wanted:
                    log("error", what="answer", got=answer.decode("latin-1"), wanted=wanted.decode())
        log("pushed")
        if ARGS.drop:
            self.request.shutdown(socket.SHUT_RDWR)
            log("dropped")


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--log", required=True)
    parser.add_argument("--nonce", required=True)
    parser.add_argument("--secret", required=True)
    parser.add_argument("--client-id", default="")
    parser.add_argument("--register-code", type=int, default=0)
    parser.add_argument("--register-nesting", type=int, default=0,
                        help="answer the register with this many '[' (a hostile server)")
    parser.add_argument("--app-id", default="", help="the appId a login must carry")
    parser.add_argument("--refuse-first-login", action="store_true")
    parser.add_argument("--drop", action="store_true", help="close the push connection after the series")
    ARGS = parser.parse_args()

    server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), Connection)
    server.daemon_threads = True
    ARGS.port = server.server_address[1]

    def exit_with_parent():
        # Standard input is a pipe from the test: its end means the test is gone.
        sys.stdin.buffer.read()
        os._exit(0)

    threading.Thread(target=exit_with_parent, daemon=True).start()
    print("ready %d" % ARGS.port, flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
