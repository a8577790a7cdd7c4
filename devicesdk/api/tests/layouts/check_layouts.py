#!/usr/bin/python3
# Reads the layout of every exported structure with pahole from the debug
# information of the header compiled as C and of the library's own
# definitions compiled as C++ (one object per list of structures, as not all
# of the library's headers go into one translation unit) and compares them
# member by member: name, offset and size, and the whole size. Also checks
# that every structure the header defines is in one of the lists.
# Usage: check_layouts.py HEADER C_OBJECT LIST=CPP_OBJECT...
import pathlib
import re
import subprocess
import sys

header, c_object = sys.argv[1:3]
parts = [argument.split("=", 1) for argument in sys.argv[3:]]
lists = [(re.findall(r"^LAYOUT\((\w+)\)", pathlib.Path(listing).read_text(), re.M), obj) for listing, obj in parts]
listed = [name for names, _ in lists for name in names]
# The header and the family headers beside it that it includes.
defined = [name for path in sorted(pathlib.Path(header).parent.glob("*.h"))
           for name in re.findall(r"typedef struct (\w+) \{", path.read_text())]
missing = sorted(set(defined) - set(listed))
if missing:
    sys.exit("structures of the header in no layout list: " + ", ".join(missing))

MEMBER = re.compile(r"^\s+.*?(\w+)(\[\d+\])*;\s+/\*\s+(\d+)\s+(\d+)\s+\*/")
# A C++ base class; a C caller sees its members in place (it must be listed too).
ANCESTOR = re.compile(r"^\s+/\* struct (\w+) <ancestor>; \*/\s+/\*\s+(\d+)\s+\d+\s+\*/")
SIZE = re.compile(r"/\* size: (\d+),")
NESTED_OPEN = re.compile(r"^\t+(?:struct|union) \{\s*$")
NESTED_CLOSE = re.compile(r"^\t+\}")
NESTED_TYPE_CLOSE = re.compile(r"^\t+\};\s*$")
# A C++ alias of another listed structure (`using A = B;`): it has B's layout.
ALIAS = re.compile(r"^typedef (?:struct )?(\w+) (\w+);")


def layouts(obj, names):
    # The aliases of the names, then every structure of the object: a name
    # declared ahead of its body (`typedef struct A A;`) is its typedef to
    # pahole -C, so the bodies come from the whole listing.
    out = subprocess.run(["pahole", "-C", ",".join(names), obj], check=True, capture_output=True, text=True).stdout
    out += subprocess.run(["pahole", obj], check=True, capture_output=True, text=True).stdout
    found, name, aliases, nested = {}, None, {}, []
    for line in out.splitlines():
        alias = ALIAS.match(line)
        if alias:
            if alias.group(1) != alias.group(2):
                aliases[alias.group(2)] = alias.group(1)
            continue
        start = re.match(r"^(?:struct|union) (\w+) (?:: \w+ )?\{", line)
        if start:
            name = start.group(1)
            found[name] = []
            continue
        if line.startswith("}"):
            name = None
        if name is None:
            continue
        # A C++ compiler describes an unnamed struct or union inside a record
        # as a nested type as well as the member: the type's own listing, which
        # closes without an offset, is no member and is dropped.
        if NESTED_OPEN.match(line):
            nested.append(len(found[name]))
            continue
        if NESTED_CLOSE.match(line) and nested:
            start = nested.pop()
            if NESTED_TYPE_CLOSE.match(line):
                del found[name][start:]
        ancestor = ANCESTOR.match(line)
        if ancestor:
            found[name].append(("<ancestor>", ancestor.group(1), int(ancestor.group(2))))
            continue
        member = MEMBER.match(line)
        if member:
            found[name].append((member.group(1), int(member.group(3)), int(member.group(4))))
        size = SIZE.search(line)
        if size:
            found[name].append(("<size>", int(size.group(1)), 0))
    for alias, target in aliases.items():
        if target in found:
            found[alias] = found[target]
    return {name: flattened(found, name) for name in found}


def flattened(found, name):
    members = []
    for member in found[name]:
        if member[0] == "<ancestor>":
            base, offset = member[1], member[2]
            members += [(m, o + offset, s) for m, o, s in flattened(found, base) if m != "<size>"]
        else:
            members.append(member)
    return members


exported, internal = layouts(c_object, listed), {}
for names, obj in lists:
    internal.update({name: found for name, found in layouts(obj, names).items() if name in names})
failed = False
for name in listed:
    if name not in exported or name not in internal:
        print(f"{name}: no layout (C: {name in exported}, C++: {name in internal})")
        failed = True
    elif exported[name] != internal[name]:
        print(f"{name} differs:\n  C:   {exported[name]}\n  C++: {internal[name]}")
        failed = True
    else:
        size = exported[name][-1][1]
        print(f"{name}: {len(exported[name]) - 1} members, {size} bytes, the same in C and C++")
sys.exit(1 if failed else 0)
