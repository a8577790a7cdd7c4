// The name tables of the POS configuration and of the record management
// request: a value's code is its index; a text in no entry gives 0.
#pragma once

namespace PosMng {
extern const char* const s_connectType[4];
extern const char* const s_parity[5];
extern const char* const s_stopBit[3];
extern const char* const s_connectProt[3];
} // namespace PosMng

// Defined for the PTZ actions' names; nothing reads it.
extern const char* const strPtzAction[5];
extern const char* const s_recEventZlw418[2];
