// What the record updater needs of each record type it carries: the
// record's size, its writer, its record number and its reader.
#pragma once

#include <cstddef>

#include "Jsoncpp/DuzADEJson.h"

namespace recordset {

struct UpdaterRecord {
    size_t size;
    void (*write)(DuzADE::Json::Value& record, const void* from, int type);
    // The number update and get send as "recno".
    int (*number)(const void* record);
    // Into the caller's record in place; false when the record is refused.
    bool (*read)(const DuzADE::Json::Value& record, void* to, int type);
};

// Null for a type whose insert and update carry no record.
const UpdaterRecord* UpdaterRecordOf(int type);

} // namespace recordset
