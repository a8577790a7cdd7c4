#include "PosTables.h"

// Constant tables of literals: built before any query and only read after.
const char* const s_recEventZlw418[2] = {"", "Alarm"};
const char* const PosMng::s_connectType[4] = {"", "Net", "RS232", "RS485"};
const char* const PosMng::s_parity[5] = {"None", "Odd", "Even", "Mark", "Space"};
const char* const PosMng::s_stopBit[3] = {"1", "1.5", "2"};
const char* const PosMng::s_connectProt[3] = {"", "NONE", "POS"};
const char* const strPtzAction[5] = {"", "Scan", "Preset", "Pattern", "Tour"};
