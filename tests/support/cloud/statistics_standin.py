#!/usr/bin/python3
# Runs with Debian's /usr/bin/python3. A stand-in for the statistics server
# (HTTPS with the test PKI, or plain HTTP). Answers come from a JSON file the
# test rewrites between steps: {path: [{"status": n, "body": text}, ...]};
# the n-th request to a path gets the n-th answer (the last one repeats),
# counted afresh whenever the file changes. Every request is logged with a
# verdict in "wsse": for envelopes the recomputed MD5 "sign" ("sign-ok", and
# the decoded "dip"/"cip" of tunnel reports), for the overseas form the
# X-WSSE digest ("wsse-ok").
import argparse
import hashlib
import hmac
import ipaddress
import json
import os
import re
import ssl
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from standin_http import RecordingHandler, make_server, parse_token, serve, wsse_digest  # noqa: E402

NONCE = re.compile(r"^[0-9a-zA-Z]{32}$")


def envelope_verdict(body, secret, mask):
    try:
        request = json.loads(body)
        params, system = request["params"], request["system"]
        if not isinstance(request["id"], int) or not 0 <= request["id"] <= 999:
            return "sign-bad:id"
        if system["appId"] != "jp_ipgwzqoc" or system["ver"] != "1.0" or not isinstance(system["time"], int):
            return "sign-bad:system"
        if not NONCE.match(system["nonce"]) or not all(isinstance(v, str) for v in params.values()):
            return "sign-bad:form"
        pairs = ",".join("%s:%s" % (k, params[k]) for k in sorted(params, key=lambda k: k.encode()))
        text = "%s,time:%d,nonce:%s,appSecret:%s" % (pairs, system["time"], system["nonce"], secret)
        if not hmac.compare_digest(hashlib.md5(text.encode()).hexdigest(), system["sign"]):
            return "sign-bad:sign"
    except (ValueError, KeyError, TypeError, AttributeError):
        return "sign-bad:json"
    verdict = "sign-ok"
    for name in ("dip", "cip"):
        if name in params:
            decoded = (int(params[name]) & 0xFFFFFFFF) ^ mask
            verdict += " %s=%s" % (name, ipaddress.IPv4Address(decoded))
    return verdict


class StatisticsHandler(RecordingHandler):
    secret = user = password = answers_path = ""
    mask = 0
    lock = threading.Lock()
    counts = {}
    script_text = None

    def overseas_verdict(self):
        if self.raw_header("Authorization") != 'Authorization: WSSE profile="UsernameToken"':
            return "wsse-bad:authorization"
        line = self.raw_header("X-WSSE") or ""
        token = parse_token(line[len("X-WSSE: "):]) if line.startswith("X-WSSE: ") else None
        if token is None or token[0] != self.user or not NONCE.match(token[2]):
            return "wsse-bad:token"
        _, digest, nonce, created = token
        return "wsse-ok" if hmac.compare_digest(wsse_digest(nonce, created, self.password), digest) else "wsse-bad"

    def next_answer(self):
        with self.lock:
            with open(self.answers_path) as script:
                text = script.read()
            if text != StatisticsHandler.script_text:
                StatisticsHandler.script_text, StatisticsHandler.counts = text, {}
            answers = json.loads(text).get(self.path) or [{"status": 404, "body": "no answer"}]
            index = self.counts.get(self.path, 0)
            self.counts[self.path] = index + 1
            return answers[min(index, len(answers) - 1)]

    def do_POST(self):
        body = self.body()
        if self.path.endswith("/p2p-info"):
            verdict = self.overseas_verdict()
        else:
            verdict = envelope_verdict(body, self.secret, self.mask)
        answer = self.next_answer()
        self.respond(body, answer["status"], answer["body"].encode(), wsse=verdict)

    def version_string(self):
        return "stats1"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--secret", required=True)
    parser.add_argument("--mask", type=lambda text: int(text, 0), required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--answers", required=True)
    parser.add_argument("--log", required=True)
    args = parser.parse_args()
    StatisticsHandler.secret, StatisticsHandler.mask = args.secret, args.mask
    StatisticsHandler.user, StatisticsHandler.password = args.user, args.password
    StatisticsHandler.answers_path, StatisticsHandler.log_path = args.answers, args.log
    context = None
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
    serve([make_server("127.0.0.1", 0, StatisticsHandler, context)])


if __name__ == "__main__":
    main()
