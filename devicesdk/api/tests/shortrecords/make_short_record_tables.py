#!/usr/bin/python3
# Writes the C tables of the short-record test from the public headers:
#  - pack_names.inc: the names CLIENT_PacketData takes, as ConfigSdk.h lists
#    them, each with the size of the record the header names for it and
#    whether that record is versioned by a leading nStructSize. A name whose
#    record is given in words ("an int", "three X per channel", "X, or Y
#    given its exact size") takes the size those words give (the smaller of
#    two); one that packs from a record of its own ("CLIENT_PacketData takes
#    X") takes that record's.
#  - control_types.inc: the types of CLIENT_ControlDevice whose record
#    DeviceControlSdk.h names and that record starts with dwSize, and every
#    type of CLIENT_ControlDeviceEx's own table with its input and output,
#    each with the bytes it reads: the whole record, or up to the member its
#    line names ("reads up to X"), the whole record's size, and the last
#    error of a dwSize below 4.
# Usage: make_short_record_tables.py INCLUDE_DEVICESDK_DIR OUTPUT_DIR
import pathlib
import re
import sys

folder, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
code = ""
for header in sorted(folder.glob("*.h")):
    code += re.sub(r"/\*.*?\*/", " ", header.read_text(), flags=re.S)

versioned = set()  # records whose first member is nStructSize
sized = set()  # records whose first member is dwSize
for start in re.finditer(r"\b(typedef\s+)?struct\s+(\w*)\s*\{", code):
    depth, i = 1, start.end()
    while depth:
        depth += {"{": 1, "}": -1}.get(code[i], 0)
        i += 1
    body = code[start.end():i - 1]
    names = [start.group(2)] if start.group(2) else []
    if start.group(1):
        names += [n.strip() for n in code[i:code.index(";", i)].split(",") if n.strip()]
    if re.match(r"\s*int\s+nStructSize\s*;", body):
        versioned.update(names)
    if re.match(r"\s*(?:uint32_t|unsigned int|DWORD)\s+dwSize\s*;", body):
        sized.update(names)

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

control = (folder / "DeviceControlSdk.h").read_text()
types = []
for enum, takes_out in (("QX_CTRL_TYPE", False), ("QX_CTRL_EX_TYPE", True)):
    body = control[control.index(f"enum {enum}"):]
    body = body[:body.index("};")]
    entries = re.findall(r"(?:/\*((?:(?!\*/).)*)\*/\s*)?(\w+) = (\w+),(?:[ ]*/\*((?:(?!\*/).)*)\*/)?", body, re.S)
    for before, name, value, after in entries:
        comment = " ".join((before or after).replace("*", " ").split())
        records = re.match(r"(\w+)(?:, (\w+))?:", comment)
        if not records or records.group(1) not in sized:
            continue
        record = records.group(1)
        out = f"sizeof({records.group(2)})" if takes_out else "0"
        # A type that reads only up to a member says so.
        reads = re.search(r"reads (?:at least |its name only, )?up to (\w+)", comment)
        size = (f"offsetof({record}, {reads.group(1)}) + sizeof((({record}*)0)->{reads.group(1)})" if reads
                else f"sizeof({record})")
        # A dwSize below 4: the Ex table's own types, and those whose line says so, have a size fault.
        fault = ("CLIENT_ERR_BAD_SIZE" if takes_out or "size fault: CLIENT_ERR_BAD_SIZE" in comment
                 else "CLIENT_ERR_INVALID_PARAM")
        types.append(f'    {{"{name}", {name}, {size}, sizeof({record}), {out}, {fault}}},')

if not rows or not types:
    sys.exit("no names or control types found in the headers")
output.mkdir(parents=True, exist_ok=True)
(output / "pack_names.inc").write_text("/* Written by make_short_record_tables.py from ConfigSdk.h. */\n" +
                                       "\n".join(rows) + "\n")
(output / "control_types.inc").write_text("/* Written by make_short_record_tables.py from DeviceControlSdk.h. */\n" +
                                          "\n".join(types) + "\n")
