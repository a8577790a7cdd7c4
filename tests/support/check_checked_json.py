#!/usr/bin/python3
# Fails on a JsonCpp as*() call in the readers of outside JSON (device,
# server, page, push and settings replies): there every conversion goes
# through CheckedJson, which cannot throw. The few places listed below hold
# values our own code has just written.
# With --text it fails instead on an atoi/atol/atoll call: numbers in outside
# text are read through CheckedText, which says whether they fit (atoi has
# no defined answer past int's range).
# Usage: check_checked_json.py [--text] SOURCE_ROOT FOLDER...   (folders relative to it)
import pathlib
import re
import sys

# path relative to the source root -> why its calls cannot meet outside data
OWN_VALUES = {
    "devicesdk/platform/src/Jsoncpp/DuzADEJson.cpp": "the writer, over values switched on their own type",
}
JSON_CALL = re.compile(r"(?:\.|->)\s*as(?:Int|UInt|Int64|UInt64|LargestInt|LargestUInt|Float|Double|Bool|String|CString)\s*\(\s*\)")
TEXT_CALL = re.compile(r"\bato(?:i|l|ll)\s*\(")
COMMENT = re.compile(r"//.*?$|/\*.*?\*/", re.S | re.M)
LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"')

text_mode = sys.argv[1:2] == ["--text"]
arguments = sys.argv[2:] if text_mode else sys.argv[1:]
CALL = TEXT_CALL if text_mode else JSON_CALL
root, folders = pathlib.Path(arguments[0]), arguments[1:]
found = []
for folder in folders:
    for path in sorted((root / folder).rglob("*")):
        relative = path.relative_to(root).as_posix()
        if path.suffix not in (".cpp", ".h", ".hpp", ".cc") or (not text_mode and relative in OWN_VALUES):
            continue
        if {"tests", "fuzz"} & set(path.relative_to(root).parts):
            continue
        text = LITERAL.sub('""', COMMENT.sub(lambda m: "\n" * m.group(0).count("\n"), path.read_text(errors="replace")))
        for number, line in enumerate(text.splitlines(), 1):
            if CALL.search(line):
                found.append(f"{relative}:{number}: {line.strip()}")
if not folders or not all((root / folder).is_dir() for folder in folders):
    sys.exit(f"no such folder among {folders}")
for line in found:
    print(line)
if found and text_mode:
    sys.exit(f"{len(found)} atoi-style reading(s) of text outside CheckedText (include \"CheckedText.h\")")
if found:
    sys.exit(f"{len(found)} JsonCpp conversion(s) of outside JSON outside CheckedJson (include \"CheckedJson.h\")")
