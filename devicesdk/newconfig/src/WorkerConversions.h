// The conversions of the video-input options and index-addressed workers
// between a table (or a block of binary records) already read and the
// caller's structures, apart from the exchanges around them.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"

// Entry i of an array table (entries of them) or the one object with the
// caller's structure i, stepped by the first one's size; false for a type
// the combined tables do not carry.
bool convertVideoInOptions(uint32_t type, DuzADE::Json::Value& root, unsigned int entries, void* array, bool set);

// Camera (128-byte) or colour (40-byte) records `first` to `first + count`
// of `records` with the caller's structures, each stepped by its own size.
bool isCameraRecordType(uint32_t type);
void convertCameraRecords(uint32_t type, char* records, int first, unsigned int count, void* array, bool set);
void convertColourRecords(char* records, int first, unsigned int count, void* array, bool set);

// The caller's record of an index-addressed type with its table (entries
// counted for all channels, 1 otherwise); false for another type.
bool convertIndexTable(uint32_t type, DuzADE::Json::Value& table, unsigned int entries, void* caller, bool set);
