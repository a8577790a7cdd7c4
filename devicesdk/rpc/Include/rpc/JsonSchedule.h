// Week schedules and groups of time sections as arrays of section texts
// ("mask hh:mm:ss-hh:mm:ss").
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"

// Rows of up to `cols` sections, at most `rows` of them (the count read in
// `rowsRead` when given); row i fills the sections from i * cols. A row that
// is not a non-empty array is skipped; a section text without all seven
// numbers ends the read with false.
template <class Section>
bool GetJsonTimeSchedule(const DuzADE::Json::Value& value, Section* sections, int rows, int cols, int* rowsRead);
template <>
bool GetJsonTimeSchedule<tagCFG_TIME_SECTION>(const DuzADE::Json::Value& value, tagCFG_TIME_SECTION* sections,
                                              int rows, int cols, int* rowsRead);

// Cleared, then read; false for fewer than seven rows. Eight rows set the
// holiday flag.
bool GetJsonTimeSchedule(const DuzADE::Json::Value& value, tagCFG_TIME_SCHEDULE& schedule);
// Seven rows, eight with the holiday flag.
bool SetJsonTimeSchedule(DuzADE::Json::Value& value, const tagCFG_TIME_SCHEDULE& schedule);

// One flat array of section texts, read without checking each one.
bool GetJsonTimeGroup(const DuzADE::Json::Value& value, tagCFG_TIME_SECTION* sections, int count);
bool SetJsonTimeGroup(DuzADE::Json::Value& value, const tagCFG_TIME_SECTION* sections, int count);

template <>
bool GetJsonTimeSchedule<tagQX_TSECT>(const DuzADE::Json::Value& value, tagQX_TSECT* sections, int rows, int cols,
                                      int* rowsRead);
// "%d %02d:%02d:%02d-%02d:%02d:%02d" for every row and section.
template <>
bool SetJsonTimeSchedule<tagQX_TSECT>(DuzADE::Json::Value& value, const tagQX_TSECT* sections, int rows, int cols);
