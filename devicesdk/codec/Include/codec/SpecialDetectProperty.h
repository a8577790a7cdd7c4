// The properties of a special detect region: what kind of light the region
// watches for. Texts compare without regard to case.
#pragma once

#include "Jsoncpp/DuzADEJson.h"

enum EM_SPECIAL_DETECT_PROPERTY {
    EM_SPECIAL_DETECT_PROPERTY_UNKNOWN,
    EM_SPECIAL_DETECT_PROPERTY_HIGHLIGHT,       // "Highlight"
    EM_SPECIAL_DETECT_PROPERTY_REGULARBLINK,    // "RegularBlink"
    EM_SPECIAL_DETECT_PROPERTY_IRREGULARBLINK,  // "IrregularBlink"
};

// Element i below n, when present, counts and sets property i (an unknown
// text leaves it). The count is not reset: callers pass it zeroed. 0 for no
// property array, else 1.
int ParseSpecialDetectPropertys(const DuzADE::Json::Value& array, int n, int* props, int* count);
// Element i below the count gets the text of property i; an unknown value
// leaves element i unset. 0 for no property array, else 1.
int PacketSpecialDetectPropertys(const int* props, int count, DuzADE::Json::Value& array);
