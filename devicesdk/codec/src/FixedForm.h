// The fixed form's two shapes, shared by its parsers and packers: an array
// table fills the records one by one as far as both reach, an object fills
// the first; one record packs to an object, enough of them to an array.
#pragma once

#include <algorithm>

#include "Jsoncpp/DuzADEJson.h"

namespace fixedform {

// `fill(entry, record)` for each record filled; the bytes filled, or -1
// when the table is neither an array nor an object (nothing filled).
template <class Record, class Fill>
long fill(const DuzADE::Json::Value& table, void* out, unsigned int outSize, Fill fill)
{
    Record* records = static_cast<Record*>(out);
    if (table.isObject()) {
        fill(table, records[0]);
        return sizeof(Record);
    }
    if (!table.isArray()) return -1;
    const unsigned int count = std::min(table.size(), outSize / static_cast<unsigned int>(sizeof(Record)));
    for (unsigned int i = 0; i < count; ++i) fill(table.subscript(static_cast<int>(i)), records[i]);
    return static_cast<long>(count * sizeof(Record));
}

// `write(record, value)`: below one record the root stays null, below
// `arrayFrom` bytes the first record is the root, from there on every whole
// record is an element of an array root.
template <class Record, class Write>
void pack(const void* in, unsigned int inSize, unsigned int arrayFrom, DuzADE::Json::Value& root, Write write)
{
    const Record* records = static_cast<const Record*>(in);
    if (inSize < sizeof(Record)) return;
    if (inSize < arrayFrom) {
        write(records[0], root);
        return;
    }
    for (unsigned int i = 0; i < inSize / sizeof(Record); ++i) write(records[i], root.subscript(static_cast<int>(i)));
}

} // namespace fixedform
