#!/usr/bin/python3
# Runs with Debian's /usr/bin/python3. A stand-in for the cloud REST service
# on HTTPS: it recomputes every civil signature (HMAC-SHA1 over the canonical
# text) and content MD5, and every dms WSSE digest, and answers 401 on a
# mismatch. GetServerConfig is first refused as stale (412 with the server's
# "x-zv-date") and must come back signed with that date.
# A script (--script, JSON) replaces the answers of signed requests per API
# name ("civil.misc.GetServerConfig", "civil.storage.GenerateRecordUrlById",
# "dms.base.GetTransferStream"): one reply or a list used in turn (the last
# repeats), each with any of "delay" (seconds), "status", "code", "data"
# (civil) and "resource" (dms; null leaves the element out; "{device}" and
# "{path}" stand for the device id and the stream path asked for).
import argparse
import base64
import hashlib
import hmac
import json
import os
import re
import ssl
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from standin_http import RecordingHandler, make_server, parse_token, serve, wsse_digest  # noqa: E402

NONCE_CIVIL = re.compile(r"^[A-Za-z0-9]{32}$")
NONCE_DMS = re.compile(r"^[A-Za-z0-9]{16}$")


class CloudHandler(RecordingHandler):
    secret = ""
    user = ""
    server_date = ""
    stale_sent = set()
    seen_nonces = set()
    lock = threading.Lock()
    script = {}
    script_used = {}

    def scripted(self, api):
        """The scripted reply for this request of `api` (after its delay), or None."""
        with self.lock:
            replies = self.script.get(api)
            if replies is None:
                return None
            if isinstance(replies, dict):
                replies = [replies]
            used = self.script_used.get(api, 0)
            self.script_used[api] = used + 1
            reply = replies[min(used, len(replies) - 1)]
        time.sleep(reply.get("delay", 0))
        return reply

    def fresh_nonce(self, nonce, pattern):
        with self.lock:
            if not pattern.match(nonce) or nonce in self.seen_nonces:
                return False
            self.seen_nonces.add(nonce)
            return True

    def civil_signature_ok(self, body):
        h = self.headers
        date, nonce = h.get("x-zv-date", ""), h.get("x-zv-nonce", "")
        md5 = hashlib.md5(body).hexdigest().upper() if body else ""
        if h.get("x-zv-apiver") != "1.5" or h.get("x-zv-username", "") != self.user:
            return False
        if h.get("x-zv-contentmd5", "") != md5 or not self.fresh_nonce(nonce, NONCE_CIVIL):
            return False
        canonical = ("%s\n%s\nx-zv-apiver:1.5\nx-zv-contentmd5:%s\nx-zv-date:%s\nx-zv-nonce:%s\n"
                     "x-zv-username:%s\n" % (self.command, self.path, md5, date, nonce, self.user))
        mac = hmac.new(self.secret.encode(), canonical.encode(), hashlib.sha1).digest()
        return hmac.compare_digest(base64.b64encode(mac).decode(), h.get("x-zv-signature", ""))

    def civil_reply(self, request_body, status, data, code=1000):
        reply = json.dumps({"code": code, "desc": "ok", "data": data}).encode()
        self.respond(request_body, status, reply,
                     [("Content-Type", "application/json"), ("x-zv-date", self.server_date)])

    def do_POST(self):
        body = self.body()
        if not self.civil_signature_ok(body):
            return self.respond(body, 401)
        api = self.path.rsplit("/", 1)[-1]
        request = json.loads(body)
        if api != "civil.misc.GetServerConfig" or api in self.stale_sent:
            reply = self.scripted(api)
            if reply is not None:
                return self.civil_reply(body, reply.get("status", 200), reply.get("data", {}),
                                        code=reply.get("code", 1000))
        if api == "civil.misc.GetServerConfig":
            with self.lock:
                first = api not in self.stale_sent
                self.stale_sent.add(api)
            if first:
                return self.civil_reply(body, 412, {}, code=4120)
            if self.headers.get("x-zv-date") != self.server_date:
                return self.respond(body, 401)
            return self.civil_reply(body, 200, {"servers": [
                {"host": "p2p.cloud.test", "type": "p2p", "port": 8800},
                {"host": "pss.cloud.test", "type": "pss", "port": 443}]})
        if api == "civil.storage.GenerateRecordUrlById":
            data = request.get("data", {})
            url = "https://record.cloud.test/%d?type=%s" % (data.get("recordId"), data.get("type"))
            return self.civil_reply(body, 200, {"url": url})
        self.respond(body, 404)

    def do_GET(self):
        authorization = self.raw_header("Authorization")
        line = self.raw_header("X-WSSE") or ""
        token = parse_token(line[len("X-WSSE: "):]) if line.startswith("X-WSSE: ") else None
        ok = (authorization == 'Authorization: WSSE profile="UsernameToken"' and token is not None
              and token[0] == self.user and self.fresh_nonce(token[2], NONCE_DMS)
              and hmac.compare_digest(wsse_digest(token[2], token[3], self.secret), token[1]))
        if not ok:
            return self.respond(b"", 401)
        match = re.match(r"^/device/([^/]+)/transfer-stream(?:/(.*))?$", self.path)
        if not match:
            return self.respond(b"", 404)
        resource = "rtsp://relay.cloud.test:554/%s/%s?a=1&b=2" % (match.group(1), match.group(2) or "")
        status = 200
        scripted = self.scripted("dms.base.GetTransferStream")
        if scripted is not None:
            status = scripted.get("status", 200)
            resource = scripted.get("resource", resource)
            if resource is not None:
                resource = resource.replace("{device}", match.group(1)).replace("{path}", match.group(2) or "")
        element = "" if resource is None else "<Resource>%s</Resource>\r\n" % resource.replace("&", "&amp;")
        reply = ('<?xml version="1.0" encoding="UTF-8"?>\r\n<body>\r\n%s</body>' % element).encode()
        self.respond(b"", status, reply, [("Content-Type", "application/xml")])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--listen", action="append", required=True, help="address:port:cert:key")
    parser.add_argument("--secret", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--server-date", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--script")
    args = parser.parse_args()
    if args.script:
        with open(args.script) as script:
            CloudHandler.script = json.load(script)
    CloudHandler.secret, CloudHandler.user, CloudHandler.server_date = args.secret, args.user, args.server_date
    CloudHandler.log_path = args.log
    servers = []
    for listen in args.listen:
        address, port, cert, key = listen.split(":", 3)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        servers.append(make_server(address, int(port), CloudHandler, context))
    serve(servers)


if __name__ == "__main__":
    main()
