#!/usr/bin/python3
# The configuration headers tell a caller the record of every configuration
# the calls take: each name of the codec's tables is listed in ConfigSdk.h,
# each command of QX_DEVCONFIG_TYPE and tagNET_EM_CFG_OPERATE_TYPE names a
# record, and every record named there is defined in the header named beside it.
# Usage: check_config_names.py SOURCE_DIR
import pathlib
import re
import sys

source = pathlib.Path(sys.argv[1])
folder = source / "devicesdk/sdk/Include/devicesdk"
config = (folder / "ConfigSdk.h").read_text()
tables = (source / "devicesdk/codec/src/CodecTables.cpp").read_text()

defined = {}  # record name -> header
for header in folder.glob("*.h"):
    text = header.read_text()
    for pattern in (r"^\} (\w+)[,;]", r"^typedef (?:struct |enum )?\w+ (\w+);", r"^(?:typedef )?enum (\w+)"):
        for name in re.findall(pattern, text, re.M):
            defined.setdefault(name, header.name)

failures = []
names = set(re.findall(r'^\s*\{"([^"]+)", ', tables, re.M)) | set(re.findall(r'\{"([^"]+)", (?:Both|ParseOnly|PackOnly)', tables))
listed = dict(re.findall(r'^ \*   "([^"]+)": (.*?)(?=\n \*   "|\n \*/|\*/)', config, re.M | re.S))
for name in sorted(names - listed.keys()):
    failures.append(f'"{name}" of the codec tables is not listed in ConfigSdk.h')
for name in sorted(listed.keys() - names):
    failures.append(f'"{name}" is listed in ConfigSdk.h but the codec has no such name')

# "RECORD (Header.h)" and "RECORD, ... (Header.h)": each record where its header says.
def check(where, text):
    for records, header in re.findall(r"((?:\b\w+\b[^()]*?)+)\((\w+\.h)\)", text):
        for record in re.findall(r"\b(?:tag|AV_|CFG_|QX|_|NET_)\w+", records):
            if record.startswith("CLIENT_"):
                continue
            if defined.get(record) != header:
                failures.append(f"{where}: {record} is not defined in {header} (it is in {defined.get(record)})")

for name, text in listed.items():
    check(f'"{name}"', " ".join(text.split()))
for enum in ("QX_DEVCONFIG_TYPE", "tagNET_EM_CFG_OPERATE_TYPE"):
    body = config[config.index(f"enum {enum}"):]
    body = body[:body.index("};")]
    entries = re.findall(r"(?:/\*((?:(?!\*/).)*)\*/\s*)?(\w+) = (\w+),(?:[ ]*/\*((?:(?!\*/).)*)\*/)?", body, re.S)
    for before, name, value, after in entries:
        text = " ".join((before or after).split())
        if not text:
            failures.append(f"{enum}: {name} says nothing of its record")
        check(name, text)

print("\n".join(failures) if failures else f"{len(listed)} names and both command tables name records where they are")
sys.exit(1 if failures else 0)
