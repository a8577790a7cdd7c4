// Steps the table workers share: the zeroed text buffer of a table, the
// check of the caller's count against the entries the device returned, and
// the modified table's compact text put back into the buffer.
#pragma once

#include <cstdint>
#include <memory>

#include "Jsoncpp/DuzADEJson.h"

namespace jsonworker {

// Null (logged) when it cannot be had or passes 32 bits.
std::unique_ptr<char[]> textBuffer(uint64_t size);
// False (logged) when the caller holds fewer structures than expected.
bool countFits(int channel, int channels, unsigned int count, unsigned int expected);
// False (logged) when the text does not fit below the buffer's size.
bool putText(const DuzADE::Json::Value& root, char* buffer, uint64_t size);

} // namespace jsonworker
