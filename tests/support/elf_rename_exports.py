#!/usr/bin/python3
# Runs with Debian's /usr/bin/python3.
"""Renames exported symbols of a linked ELF64 little-endian shared object.

The GNU and LLVM linkers read '@' in a symbol name as a symbol version, so
entries whose names carry '@' (decorated names of other platforms) are linked
under placeholders of the same length with '_' in place of '@' and '?' and
renamed here. The object must be linked with --hash-style=sysv: the SysV hash table is
rebuilt for the new names.

usage: elf_rename_exports.py library.so name [name ...]
"""
import struct
import sys


def elf_hash(name: bytes) -> int:
    h = 0
    for c in name:
        h = ((h << 4) + c) & 0xFFFFFFFF
        g = h & 0xF0000000
        if g:
            h ^= g >> 24
        h &= ~g & 0xFFFFFFFF
    return h


def main() -> int:
    path, names = sys.argv[1], [n.encode() for n in sys.argv[2:]]
    data = bytearray(open(path, "rb").read())
    if data[:4] != b"\x7fELF" or data[4] != 2 or data[5] != 1:
        sys.exit("not an ELF64 little-endian object")
    shoff, = struct.unpack_from("<Q", data, 0x28)
    shentsize, shnum = struct.unpack_from("<HH", data, 0x3A)
    sections = []
    for i in range(shnum):
        sh = struct.unpack_from("<IIQQQQIIQQ", data, shoff + i * shentsize)
        sections.append({"type": sh[1], "offset": sh[4], "size": sh[5], "link": sh[6], "entsize": sh[9]})
    dynsym = next(s for s in sections if s["type"] == 11)  # SHT_DYNSYM
    dynstr = sections[dynsym["link"]]
    hashes = [s for s in sections if s["type"] == 5]  # SHT_HASH
    if not hashes or any(s["type"] == 0x6FFFFFF6 for s in sections):
        sys.exit("link with --hash-style=sysv")
    table = bytes(data[dynstr["offset"]:dynstr["offset"] + dynstr["size"]])
    for name in names:
        placeholder = name.replace(b"@", b"_").replace(b"?", b"_")
        at = table.find(b"\0" + placeholder + b"\0")
        if at < 0:
            sys.exit("placeholder missing: " + placeholder.decode())
        start = dynstr["offset"] + at + 1
        data[start:start + len(name)] = name
    table = bytes(data[dynstr["offset"]:dynstr["offset"] + dynstr["size"]])
    count = dynsym["size"] // dynsym["entsize"]
    hsec = hashes[0]
    nbucket, nchain = struct.unpack_from("<II", data, hsec["offset"])
    buckets = [0] * nbucket
    chains = [0] * nchain
    for index in range(1, count):
        name_at, = struct.unpack_from("<I", data, dynsym["offset"] + index * dynsym["entsize"])
        end = table.index(b"\0", name_at)
        b = elf_hash(table[name_at:end]) % nbucket
        chains[index] = buckets[b]
        buckets[b] = index
    struct.pack_into("<%dI" % (nbucket + nchain), data, hsec["offset"] + 8, *(buckets + chains))
    open(path, "wb").write(bytes(data))
    return 0


if __name__ == "__main__":
    sys.exit(main())
