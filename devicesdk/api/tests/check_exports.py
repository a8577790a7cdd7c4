#!/usr/bin/python3
# Compares the CLIENT_* names a shared library exports with the committed
# lists, both ways, and refuses C++-mangled names that carry CLIENT_.
import pathlib
import subprocess
import sys

library, folder = sys.argv[1], pathlib.Path(sys.argv[2])
listed = set()
for path in sorted(folder.glob("*.list")):
    for line in path.read_text().splitlines():
        name = line.strip()
        if name and not name.startswith("#"):
            if name in listed:
                sys.exit(f"{name} is listed twice ({path.name})")
            listed.add(name)
if not listed:
    sys.exit(f"no names listed under {folder}")

out = subprocess.run(["nm", "-D", "--defined-only", library], check=True, capture_output=True, text=True).stdout
symbols = [line.split()[-1] for line in out.splitlines() if line.strip()]
exported = {s for s in symbols if s.startswith("CLIENT_")}
mangled = sorted(s for s in symbols if "CLIENT_" in s and not s.startswith("CLIENT_"))

failed = False
for name in sorted(listed - exported):
    print(f"listed but not exported: {name}")
    failed = True
for name in sorted(exported - listed):
    print(f"exported but not listed: {name}")
    failed = True
for name in mangled:
    print(f"exported with a mangled or decorated name: {name}")
    failed = True
print(f"{len(exported)} CLIENT_* names exported, {len(listed)} listed")
sys.exit(1 if failed else 0)
