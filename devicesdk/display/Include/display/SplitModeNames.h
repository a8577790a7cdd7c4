// The window-layout numbers of split screens and the devices' mode names:
// a family word ("Split", "PIP", "Free", "CompositeSplit") and the window
// count above the family's base (0, 1000, 2000, 3000).
#pragma once

#include <string>

#include "rpc/CompositeCaps.h"

// The configuration structures' name for the same numbers.
enum tagCFG_SPLITMODE : int {};

struct SplitModeNames;

class CReqSplitGetMode {
public:
    // The empty name for a negative number.
    static std::string ConvertSplitModeToString(tagQX_SPLIT_MODE mode);
    // The first family whose word begins the name (letter case ignored);
    // 1 when none does.
    static tagQX_SPLIT_MODE ConvertSplitModeToInt(const std::string& name);
};

// Whether the name is not empty.
bool ConvertSplitModeToString(tagCFG_SPLITMODE mode, std::string& name);
// False for a null name (the mode untouched), else true.
bool ConvertSplitModeToInt(const char* name, tagCFG_SPLITMODE& mode);

// The conversions in the form the lower layers are handed them.
const SplitModeNames& DisplaySplitModeNames();
