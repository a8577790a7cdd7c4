// The record sets a device keeps, by the SDK's number for them: the name
// the device knows each set by, and which record-set operations carry a
// record or condition of each type.
#pragma once

#include <string>

#include <cstdint>
#include "devicesdk/RecordSearchSdk.h"

namespace recordset {

// What an operation does with a record type.
enum class Use {
    No,      // the request is not sent
    Empty,   // sent without a record or condition
    Yes,     // carries the record or condition of the type
    Skipped, // the reply's records of the type are not read
    ParseOnly,
};

enum class Operation { StartFind, DoFind, InsertUpdate, Get, Import };

Use UseOf(Operation operation, int type);

// The finder's name for a record set: the updater's, except that the GPS
// locations have none and the sensor records have one.
std::string FinderNameByType(int type);
// The name the updater and the device-control module send.
std::string UpdaterNameByType(int type);

} // namespace recordset
