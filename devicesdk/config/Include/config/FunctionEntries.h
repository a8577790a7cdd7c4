// Whether a device's function-capability block names a function: for the
// modules that choose their road by the device's capabilities.
#pragma once

// The block (`returned` bytes of 32-bit entries, capability type 26) has a
// non-zero entry for function `name`; `value` gets the entry.
bool FunctionEntrySet(const char* block, int returned, const char* name, unsigned int* value = nullptr);
