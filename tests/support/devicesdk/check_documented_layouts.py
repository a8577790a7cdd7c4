#!/usr/bin/python3
# Compares structures as compiled (read back with pahole from an object's
# debug information) with their documented field lists. The list names each
# member's C type and element count in order; offsets and sizes follow from
# the x86-64 alignment rules, so every member's place and the whole size are
# checked, not only the size a static_assert sees.
#
# List lines: "struct NAME", then "  member TYPE [COUNT]"; TYPE is one of the
# scalar types below, "ptr", or an earlier listed struct. "#" starts a comment.
# "use FILE" takes the structs of another listing (beside this one) as known
# types without checking them again. A member written "|NAME" shares the place
# of the member before it (the alternatives of a union).
import os
import re
import subprocess
import sys

SCALARS = {"char": 1, "int8": 1, "int16": 2, "bool": 1, "float": 4, "double": 8, "uint16": 2, "int32": 4, "uint32": 4, "uint64": 8, "long": 8, "ptr": 8}
NET_TIME = [("dwYear", "uint32", 1), ("dwMonth", "uint32", 1), ("dwDay", "uint32", 1), ("dwHour", "uint32", 1),
            ("dwMinute", "uint32", 1), ("dwSecond", "uint32", 1)]


def read_listing(path):
    structs, current = {"NET_TIME": NET_TIME}, None
    order = []
    for raw in open(path):
        line = raw.split("#", 1)[0].rstrip()
        if not line:
            continue
        words = line.split()
        if words[0] == "use":
            used, _ = read_listing(os.path.join(os.path.dirname(path), words[1]))
            structs.update(used)
            continue
        if words[0] == "struct":
            current = words[1]
            structs[current] = []
            order.append(current)
        else:
            count = int(words[2]) if len(words) > 2 else 1
            structs[current].append((words[0], words[1], count))
    return structs, order


def layout(structs, name, cache):
    """(members as (name, offset, size), size, alignment) of a listed struct."""
    if name in cache:
        return cache[name]
    offset, align, members = 0, 1, []
    start = end = 0
    for member, kind, count in structs[name]:
        if kind in SCALARS:
            size = alignment = SCALARS[kind]
        else:
            _, size, alignment = layout(structs, kind, cache)
        if member.startswith("|"):
            member, offset = member[1:], start
        else:
            offset = (end + alignment - 1) // alignment * alignment
            start = offset
        members.append((member, offset, size * count))
        end = max(end, offset + size * count)
        align = max(align, alignment)
    offset = end
    total = (offset + align - 1) // align * align
    cache[name] = (members, total, align)
    return cache[name]


MEMBER = re.compile(r"^\s+.*?(\w+)(\[\d+\])*;\s+/\*\s+(\d+)\s+(\d+)\s+\*/")
SIZE = re.compile(r"/\* size: (\d+),")


def compiled(obj, names):
    # A record declared ahead of its body is its typedef to pahole -C: the
    # whole listing holds every body.
    out = subprocess.run(["pahole", "-C", ",".join(names), obj], check=True, capture_output=True,
                         text=True).stdout
    out += subprocess.run(["pahole", obj], check=True, capture_output=True, text=True).stdout
    found, name = {}, None
    nested = None  # members inside an inner "union {" block
    for line in out.splitlines():
        start = re.match(r"^struct (\w+) \{", line)
        if start:
            name = start.group(1)
            found[name] = ([], None)
            continue
        if name is None:
            continue
        if re.match(r"^\s+union \{", line):
            nested = []
            continue
        if nested is not None and re.match(r"^\s+\}", line):
            # A block closed with its own offset is an anonymous union member;
            # one without is the declaration of its type, printed before.
            if re.search(r"/\*\s+\d+\s+\d+\s+\*/", line):
                found[name][0].extend(nested)
            nested = None
            continue
        member = MEMBER.match(line)
        if member:
            entry = (member.group(1), int(member.group(3)), int(member.group(4)))
            (nested if nested is not None else found[name][0]).append(entry)
        size = SIZE.search(line)
        if size:
            found[name] = (found[name][0], int(size.group(1)))
            name = None
    return found


listing, obj = sys.argv[1:3]
structs, order = read_listing(listing)
found = compiled(obj, order)
cache, failed = {}, False
for name in order:
    members, total, _ = layout(structs, name, cache)
    if name not in found:
        print(f"{name}: not in the object's debug information")
        failed = True
        continue
    seen, size = found[name]
    if seen != members or size != total:
        print(f"{name} differs from its documented layout:")
        for want, got in zip(members + [("<size>", total, 0)], seen + [("<size>", size, 0)]):
            if want != got:
                print(f"  documented {want}, compiled {got}")
        if len(members) != len(seen):
            print(f"  documented {len(members)} members, compiled {len(seen)}")
        failed = True
    else:
        print(f"{name}: {len(members)} members, {total} bytes, as documented")
sys.exit(1 if failed else 0)
