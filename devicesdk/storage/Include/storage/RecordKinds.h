// What the finder needs of each record type it reads: the record's size,
// its reader and its size-versioned copy into a caller's entry. Every
// record is read into a zeroed one whose dwSize holds its full size.
#pragma once

#include <cstddef>

#include "Jsoncpp/DuzADEJson.h"

namespace recordset {

struct RecordKind {
    size_t size;
    // Whether the record is kept whatever its reader answers.
    bool keptAlways;
    bool (*read)(const DuzADE::Json::Value& value, void* record, int type);
    bool (*copy)(const void* from, void* to);
};

// Null for a type whose records the finder does not read.
const RecordKind* RecordKindOf(int type);

} // namespace recordset
