#!/usr/bin/python3
# The device SDK's headers that the README lists (the list under "The
# device SDK's headers" in its section "Calling the library from C") are
# exactly those of a devicesdk/ header folder: an installed one, or the
# source folder the install copies whole.
# Usage: check_readme_headers.py README.md DEVICESDK_HEADER_DIR
import pathlib
import re
import sys


def listed(readme_text):
    section = readme_text.split("## Calling the library from C", 1)[1].split("\n## ", 1)[0]
    block = section.split("The device SDK's headers", 1)[1].split("\n\n", 1)[0]
    return set(re.findall(r"`(\w+\.h)`", block))


def main():
    readme, folder = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    names = listed(readme.read_text())
    installed = {p.name for p in folder.glob("*.h")}
    for name in sorted(installed - names):
        print(f"{name} is in {folder} but not in the README's list")
    for name in sorted(names - installed):
        print(f"{name} is in the README's list but not in {folder}")
    return 0 if names == installed and names else 1


if __name__ == "__main__":
    sys.exit(main())
