#!/usr/bin/python3
# Writes the C table of the names CLIENT_PacketData takes, as ConfigSdk.h
# lists them, each with the size of the record the header names for it and
# whether that record is versioned by a leading nStructSize. A name whose
# record is given in words ("an int", "three X per channel", "X, or Y given
# its exact size") takes the size those words give (the smaller of two);
# one that packs from a record of its own ("CLIENT_PacketData takes X")
# takes that record's.
# Usage: make_pack_names.py INCLUDE_DEVICESDK_DIR OUTPUT.inc
import pathlib
import re
import sys

folder, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
code = ""
for header in sorted(folder.glob("*.h")):
    code += re.sub(r"/\*.*?\*/", " ", header.read_text(), flags=re.S)

versioned = set()  # records whose first member is nStructSize
for start in re.finditer(r"\b(typedef\s+)?struct\s+(\w*)\s*\{", code):
    depth, i = 1, start.end()
    while depth:
        depth += {"{": 1, "}": -1}.get(code[i], 0)
        i += 1
    if re.match(r"\s*int\s+nStructSize\s*;", code[start.end():i - 1]):
        names = [start.group(2)] if start.group(2) else []
        if start.group(1):
            names += [n.strip() for n in code[i:code.index(";", i)].split(",") if n.strip()]
        versioned.update(names)

config = (folder / "ConfigSdk.h").read_text()
listed = re.findall(r'^ \*   "([^"]+)": (.*?)(?=\n \*   "|\n \*/|\*/)', config, re.M | re.S)
rows = []
for name, text in listed:
    text = " ".join(text.replace("*", " ").split())
    if "CLIENT_ParseData only" in text:
        continue
    # A name that packs from another record than it parses into names it.
    text = re.sub(r"^.*; CLIENT_PacketData takes ", "", text)
    if text.startswith("an int") or text.startswith("an array of int"):
        size, record = "sizeof(int)", None
    elif m := re.match(r"three (\w+) per", text):
        size, record = f"3 * sizeof({m.group(1)})", m.group(1)
    elif m := re.match(r"(\w+), or (\w+) given its exact", text):
        a, b = m.groups()
        size, record = f"(sizeof({a}) < sizeof({b}) ? sizeof({a}) : sizeof({b}))", a
    else:
        record = re.match(r"(\w+)", text).group(1)
        size = f"sizeof({record})"
    rows.append(f'    {{"{name}", {size}, {1 if record in versioned else 0}}},')

if not rows:
    sys.exit("no names found in ConfigSdk.h")
output.parent.mkdir(parents=True, exist_ok=True)
output.write_text("/* Written by make_pack_names.py from ConfigSdk.h. */\n" + "\n".join(rows) + "\n")
