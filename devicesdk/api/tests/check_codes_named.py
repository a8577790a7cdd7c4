#!/usr/bin/python3
# Every last error the suite expects an export to leave has a name in the
# public codes header, and the library spells none of them as a number: each
# code is defined once, there.
# Usage: check_codes_named.py SOURCE_DIR
import pathlib
import re
import sys

source = pathlib.Path(sys.argv[1])
header = source / "devicesdk/sdk/Include/devicesdk/SdkCodes.h"
named = {int(value, 16): name
         for name, value in re.findall(r"^#define (CLIENT_ERR_\w+)\s+(0x[0-9a-f]{8})u", header.read_text(), re.M)}
if len(named) < 100:
    sys.exit(f"{header} names only {len(named)} last errors")

CODE = re.compile(r"\b0x8000[0-9a-fA-F]{4}\b")
# The high half alone: a test that a value is an SDK code at all.
SDK_MASK = 0x80000000


def sources(*folders):
    for folder in folders:
        for path in sorted(folder.rglob("*")):
            if path.suffix in (".cpp", ".h", ".c"):
                yield path


tests = [p for p in sources(source / "devicesdk", source / "tests/support/devicesdk")
         if "tests" in p.relative_to(source).parts]
# Codes the stand-in outside AV library is set up to leave: the bridge passes
# its library's codes on as they are, so they are the stand-in's, not ours.
stand_in = set()
for path in tests:
    for line in path.read_text(errors="replace").splitlines():
        if "FakeAVLibrary" in path.name or re.search(r"\b(control|c)(\(\))?(\.|->)\w+ = 0x8000", line):
            stand_in.update(int(code, 16) for code in CODE.findall(line))

failures = []
for path in tests:
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        for text in CODE.findall(line):
            code = int(text, 16)
            if code != SDK_MASK and code not in stand_in and code not in named:
                failures.append(f"{path.relative_to(source)}:{number}: {text} has no name in {header.name}")

library = [p for p in sources(source / "devicesdk")
           if "tests" not in p.relative_to(source).parts and "fuzz" not in p.relative_to(source).parts
           and p.parent != header.parent]
for path in library:
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        for text in CODE.findall(line):
            if int(text, 16) in named:
                failures.append(f"{path.relative_to(source)}:{number}: {text} is spelt as a number, "
                                f"not {named[int(text, 16)]}")

print("\n".join(failures) if failures else f"{len(named)} last errors named; the suite's expected codes all among them")
sys.exit(1 if failures else 0)
