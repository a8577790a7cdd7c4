#!/usr/bin/python3
# The records the exported headers name without a body are exactly those the
# README lists as incomplete (the lines "- `name`" after its marker line).
# Usage: check_incomplete_records.py README.md INCLUDE_DEVICESDK_DIR
import pathlib
import re
import sys

readme, folder = sys.argv[1:3]
text = pathlib.Path(readme).read_text()
marker = "Records named without a body:"
if marker not in text:
    sys.exit(f"{readme} has no line '{marker}'")
listed = set(re.findall(r"^- `(\w+)`", text.split(marker, 1)[1].split("\n\n", 1)[0], re.M))
defined, named = set(), set()
for header in pathlib.Path(folder).glob("*.h"):
    code = re.sub(r"/\*.*?\*/", "", header.read_text(), flags=re.S)
    defined |= set(re.findall(r"\bstruct (\w+)\s*\{", code))
    named |= set(re.findall(r"\bstruct (\w+)\b", code))
incomplete = named - defined
for name in sorted(incomplete - listed):
    print(f"{name}: has no body in the headers but is not in the README's list")
for name in sorted(listed - incomplete):
    print(f"{name}: in the README's list but " + ("has a body" if name in defined else "named nowhere"))
print(f"{len(incomplete)} records named without a body")
sys.exit(1 if incomplete != listed else 0)
