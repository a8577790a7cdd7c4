#!/usr/bin/python3
# Writes the C table of calls the versioned-record test makes: every export
# of the public headers with a parameter that points to a record whose first
# member is `dwSize`, one row per such parameter. A row's function calls the
# export with the record under test in that parameter and sane values in the
# others: the login for a handle, a short wait, a zeroed scratch buffer for
# any other pointer, and a record of its full size for another versioned
# record. The caller (versioned_record_calls.c) chooses the record's size.
# Usage: make_versioned_calls.py INCLUDE_DEVICESDK_DIR OUTPUT.inc
import pathlib
import re
import sys

folder, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
headers = {}  # a header's name without ".h" -> its code without comments
for header in sorted(folder.glob("*.h")):
    text = re.sub(r"/\*.*?\*/", " ", header.read_text(), flags=re.S)
    headers[header.stem] = re.sub(r"//[^\n]*", " ", text)
code = "\n".join(headers.values())

SIZE_MEMBER = re.compile(r"^\s*(?:uint32_t|unsigned int|int|DWORD)\s+dwSize\s*$")
versioned = set()   # names (struct tags and typedefs) of versioned records
typedefs = set()    # the names among them a C caller writes without `struct`
pointers = {}       # a pointer typedef's name -> the record it points to
for start in re.finditer(r"\b(typedef\s+)?struct\s+(\w*)\s*\{", code):
    depth, i = 1, start.end()
    while depth:
        depth += {"{": 1, "}": -1}.get(code[i], 0)
        i += 1
    body = code[start.end():i - 1]
    first = body.split(";", 1)[0]
    names = [start.group(2)] if start.group(2) else []
    if start.group(1):
        declarators = code[i:code.index(";", i)]
        for declarator in declarators.split(","):
            name = declarator.strip()
            if name.startswith("*"):
                pointers[name.lstrip("* ")] = names[0] if names else None
            elif name:
                names.append(name)
                typedefs.add(name)
    if SIZE_MEMBER.match(first):
        versioned.update(names)
callbacks = set(re.findall(r"typedef[^;()]*\(\s*(?:CALLBACK\s*)?\*\s*(\w+)\s*\)", code))

INTEGER = {"int", "unsigned", "BOOL", "LDWORD", "DWORD", "uint32_t", "int32_t", "uint16_t", "int16_t", "uint8_t",
           "int8_t", "char", "short", "long", "unsigned int", "unsigned short", "unsigned char", "int64_t",
           "uint64_t", "size_t", "LONG", "WORD", "BYTE", "UINT", "bool", "_Bool"}


def split_parameters(text):
    depth, current, parts = 0, "", []
    for ch in text:
        if ch == "," and depth == 0:
            parts.append(current)
            current = ""
            continue
        depth += {"(": 1, ")": -1}.get(ch, 0)
        current += ch
    parts.append(current)
    return [p.strip() for p in parts if p.strip() and p.strip() != "void"]


def parse_parameter(text):
    # (type as written, name, pointer depth, base type name)
    match = re.match(r"^(.*?)(\w+)\s*(\[[^\]]*\])?$", text, re.S)
    if not match or "(" in text:
        return text, None, 0, None
    type_text, name = match.group(1).strip(), match.group(2)
    depth = type_text.count("*") + (1 if match.group(3) else 0)
    base = re.sub(r"\b(const|struct|enum|volatile)\b", " ", type_text.replace("*", " "))
    base = " ".join(base.split())
    if match.group(3):
        type_text += "*"
    return type_text, name, depth, base


def size_of(record):
    return f"sizeof({record})" if record in typedefs else f"sizeof(struct {record})"


def record_of(base, depth):
    if depth == 1 and base in versioned:
        return base
    if depth == 0 and base in pointers and pointers[base] in versioned:
        return pointers[base]
    return None


EXPORT = re.compile(r"CLIENT_SDK_API\s+([^;(]*?)\s*\b(CLIENT_\w+)\s*\(([^;]*)\)\s*;")
rows, functions = [], []
for family, found in ((family, found) for family, text in headers.items() for found in EXPORT.finditer(text)):
    result, export, parameters = " ".join(found.group(1).split()), found.group(2), split_parameters(found.group(3))
    parsed = [parse_parameter(p) for p in parameters]
    if any(name is None for _, name, _, _ in parsed):
        continue
    for index, (type_text, name, depth, base) in enumerate(parsed):
        record = record_of(base, depth)
        if not record:
            continue
        arguments = []
        for other, (other_type, other_name, other_depth, other_base) in enumerate(parsed):
            cast = f"({other_type})"
            other_record = record_of(other_base, other_depth)
            if other == index:
                arguments.append(f"{cast}record")
            elif other_record:
                arguments.append(f"{cast}fullRecord({size_of(other_record)})")
            elif other_depth or other_base in pointers:
                arguments.append(f"{cast}scratch({other})")
            elif other_base in callbacks:
                arguments.append(f"{cast}0")
            elif other_base == "LLONG":
                arguments.append("g_login")
            elif other_base in ("float", "double"):
                arguments.append("0")
            elif re.search(r"wait|timeout", other_name, re.I):
                arguments.append(f"{cast}kWait")
            elif re.search(r"len|size|buf", other_name, re.I):
                arguments.append(f"{cast}kScratchSize")
            elif re.search(r"count|num|max", other_name, re.I):
                arguments.append(f"{cast}1")
            else:
                arguments.append(f"{cast}0")
        kind = {"BOOL": "kBool", "LLONG": "kHandle", "int": "kCount"}.get(result, "kNoVerdict")
        direction = "kOut" if "_OUT" in record.upper() or "Out" in name else "kIn" if "const" in type_text or "_IN" in record.upper() or "In" in name else "kInOut"
        function = f"call{len(rows)}"
        body = f"{export}({', '.join(arguments)})"
        if result == "void":
            functions.append(f"static long long {function}(void* record) {{ {body}; return 0; }}")
        else:
            functions.append(f"static long long {function}(void* record) {{ return (long long){body}; }}")
        rows.append(f'    {{"{family}", "{export}", {index}, "{name}", {size_of(record)}, {kind}, {direction}, {function}}},')

# The control types whose comment names a versioned record: the record in
# CLIENT_ControlDevice's parameter and in CLIENT_ControlDeviceEx's input.
# The table's own types of CLIENT_ControlDeviceEx name an input and an
# output record: each in turn is the record under test, the other whole.
CONTROL_TYPE = re.compile(r"/\*\s*(\w+)(?:,\s*(\w+))?:[^*]*\*/\s*(QX_CTRL_\w+)\s*=|(QX_CTRL_\w+)\s*=\s*\w+,\s*/\*\s*(\w+)(?:,\s*(\w+))?:")
control = re.sub(r"//[^\n]*", " ", (folder / "DeviceControlSdk.h").read_text())
for found in CONTROL_TYPE.finditer(control):
    if found.group(3):
        first, second, name = found.group(1), found.group(2), found.group(3)
    else:
        name, first, second = found.group(4), found.group(5), found.group(6)
    calls = []
    if second:
        if first in versioned:
            calls.append(("CLIENT_ControlDeviceEx", 2, "pInBuf", first,
                          f"CLIENT_ControlDeviceEx(g_login, {name}, record, fullRecord({size_of(second)}), kWait)"))
        if second in versioned:
            calls.append(("CLIENT_ControlDeviceEx", 3, "pOutBuf", second,
                          f"CLIENT_ControlDeviceEx(g_login, {name}, fullRecord({size_of(first)}), record, kWait)"))
    elif first in versioned:
        calls.append(("CLIENT_ControlDevice", 2, "param", first, f"CLIENT_ControlDevice(g_login, {name}, record, kWait)"))
        calls.append(("CLIENT_ControlDeviceEx", 2, "pInBuf", first,
                      f"CLIENT_ControlDeviceEx(g_login, {name}, record, scratch(3), kWait)"))
    for export, index, parameter, record, body in calls:
        function = f"call{len(rows)}"
        direction = "kOut" if parameter == "pOutBuf" else "kIn"
        functions.append(f"static long long {function}(void* record) {{ return (long long){body}; }}")
        rows.append(f'    {{"DeviceControlSdk", "{export} {name}", {index}, "{parameter}", {size_of(record)}, kBool, '
                    f'{direction}, {function}}},')

if not rows:
    sys.exit("no export takes a versioned record")
output.write_text("/* Written by make_versioned_calls.py from the public headers. */\n" + "\n".join(functions) +
                  "\nstatic const struct Row kRows[] = {\n" + "\n".join(rows) + "\n};\n")
print(f"{len(rows)} versioned record parameters of {len({r.split(',')[1] for r in rows})} exports")
