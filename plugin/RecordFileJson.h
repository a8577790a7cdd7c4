// The page's JSON texts of device record answers: the record files of a
// search and the recording days of a month. Device texts are read within
// their field sizes.
#pragma once

#include "devicesdk/ClientSdk.h"

#include <cstddef>
#include <string>

// Styled JSON array of the records in order, "[]" when there is none.
std::string RecordFilesJson(const NET_RECORDFILE_INFO* records, size_t count);
// Styled JSON array of the 31 day flags (bytes 0 to 30 of the status).
std::string RecordStatusJson(const NET_RECORD_STATUS& status);
