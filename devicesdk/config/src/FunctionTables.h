// The device's functions by number and the sub-function names of each, in
// bit order: how the capability text of system information 26 becomes masks.
#pragma once

namespace cfgfunc {

const int kFunctionCount = 100;
const int kNamedFunctions = 64;
// Function `index`'s name ("" for the unnamed entries 64-99).
const char* FunctionName(int index);
// Sub-function name `bit` of function `index` ("" where none).
const char* SubFunctionName(int index, int bit);
// Whether the function block (`returned` bytes of 32-bit entries) has a
// non-zero entry for function `name`; `value` gets the entry.
bool EntrySet(const char* block, int returned, const char* name, unsigned int* value = nullptr);
// The record-kind function, whose mask comes from a text query.
const int kRecordGeneral = 29;
const int kSchedule = 20;

} // namespace cfgfunc
