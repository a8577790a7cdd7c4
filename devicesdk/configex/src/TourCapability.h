// The decoder's capability text as far as the tour setter reads it: the
// most entries a tour takes, when the text names tours at all.
#pragma once

#include <cstdlib>

#include "TextValues.h"
#include "CheckedText.h"

namespace tourcap {

// The value of "TourMaxChn:" when both it and "DecodeTour:" are present, else -1.
inline int MaxEntries(const char* text)
{
    char value[64] = {};
    if (!text || !textvalue::Text(text, "DecodeTour:", value, sizeof value) ||
        !textvalue::Text(text, "TourMaxChn:", value, sizeof value))
        return -1;
    return CheckedText::IntOf(value);
}

} // namespace tourcap
