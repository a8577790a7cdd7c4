// Which configuration types the legacy transactions read and write.
#pragma once

namespace cfgtypes {

bool Readable(int type);
bool Writable(int type);
// Types whose block starts with a 4-byte sub-index taken from the header.
inline bool HasSubIndex(int type) { return type == 13 || type == 14; }

} // namespace cfgtypes
