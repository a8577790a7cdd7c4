#!/usr/bin/python3
# One name, one layout: every record (struct or class with a body) that a
# header of the tree defines at namespace scope is defined in one place
# only, so the linker never has two layouts to choose from. Records in a
# named namespace count under that namespace's name; those of anonymous
# namespaces and of sources are private to their file. Tests, fuzzers, build
# folders and the device SDK's public headers (the library includes their
# definitions) are left out.
import os
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
TOKEN = re.compile(r"//[^\n]*|/\*.*?\*/|\"(?:\\.|[^\"\\])*\"|'(?:\\.|[^'\\])*'|"
                   r"\bnamespace\b\s*(\w*)\s*\{|\b(?:struct|class|union)\s+(\w+(?:::\w+)*)\s*(?:final\s*)?(?::(?!:)[^;{()]*)?\{|[{}]",
                   re.S)


# Preprocessor lines, with their continuations (macro bodies are not records).
DIRECTIVE = re.compile(r"^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", re.M)


def records(text):
    text = DIRECTIVE.sub("", text)
    stack = []  # per open brace: a namespace name, or None for any other scope
    for m in TOKEN.finditer(text):
        tok = m.group(0)
        if tok.startswith(("//", "/*", '"', "'")):
            continue
        if tok.startswith("namespace"):
            stack.append(m.group(1) or "<anonymous>")
        elif m.group(2):
            if all(s is not None for s in stack) and "<anonymous>" not in stack:
                yield "::".join(stack + [m.group(2)])
            stack.append(None)
        elif tok == "{":
            stack.append(None)
        elif stack:
            stack.pop()


defined = {}
clashes = []


def headers():
    """The tree's headers outside the folders left out. Those are pruned
    before they are entered: the suite makes and removes scratch folders in a
    build folder while this runs."""
    for folder, subfolders, files in os.walk(root):
        at_top = pathlib.Path(folder) == root
        subfolders[:] = sorted(d for d in subfolders
                               if d not in ("tests", "fuzz") and not (at_top and d.startswith(("build", "."))))
        for name in sorted(files):
            if name.endswith(".h"):
                yield pathlib.Path(folder) / name


for path in headers():
    rel = path.relative_to(root).as_posix()
    if "/sdk/Include/" in "/" + rel:
        continue
    for name in set(records(path.read_text(errors="replace"))):
        if name in defined:
            clashes.append(f"{name}: {defined[name]} and {rel}")
        else:
            defined[name] = rel
if clashes:
    sys.exit("records defined twice in the library:\n  " + "\n  ".join(clashes))
print(f"{len(defined)} records, each defined once")
