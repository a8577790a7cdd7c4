#!/usr/bin/python3
# Runs with Debian's /usr/bin/python3. The push service stand-in
# (push_standin.py) with a series of pushed messages for the main window's
# relay: JSON values with and without trailing line feeds, a message cut to
# nothing, and a text that is not one JSON value.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import push_standin  # noqa: E402


def push(cseq, body):
    data = body.encode()
    return ([b"POST /push HTTP/1.1\r\nCSeq: %d\r\nContent-Length: %d\r\n\r\n" % (cseq, len(data)) + data], [cseq])


push_standin.PUSHES = [
    push(21, '{"sn":"A1","type":"alarm","n":1}\nrest after the cut'),
    push(22, '[1,2,"x\u2028y","back\\\\slash"]'),
    push(23, '\n{"lost":1}'),
    push(24, '1);alert(2'),
    push(25, '"text"\n'),
    push(26, '{"last":true}'),
]

if __name__ == "__main__":
    push_standin.main()
