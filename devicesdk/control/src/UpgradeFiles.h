// What an upgrade needs of its file: its kind by its first bytes, its size
// (refused from 2 GiB on, as sizes travel in 32 bits) and its MD5 text,
// hashed piece by piece.
#pragma once

#include <cstddef>
#include <cstdio>

namespace ctlupgrade {

// 1 "QX" or "PK", 2 "U" and any byte, 3 0xC0 0x80, 0 shorter than two bytes, -1 refused.
int FileKind(const unsigned char* head, size_t length);
// The size in bytes, or -1; the file is read from its start afterwards.
long FileSize(FILE* file);
// 32 upper-case hexadecimal characters and a terminator.
bool FileMd5(FILE* file, char (&text)[33]);

} // namespace ctlupgrade
