// Stand-ins for the split requests' split-mode and stream-type names, which
// the codec is handed at start-up: "SplitN" is mode N, and three streams.
#pragma once

#include <cstring>
#include <string>

#include "rpc/LegacyOperationTypes.h"

namespace codectest {

inline bool splitToText(int mode, std::string& text)
{
    if (mode < 1 || mode > 99) return false;
    text = "Split" + std::to_string(mode);
    return true;
}
inline bool splitToMode(const std::string& text, int& mode)
{
    mode = text.compare(0, 5, "Split") == 0 ? atoi(text.c_str() + 5) : 1;
    return true;
}
inline bool streamToText(int type, std::string& text)
{
    text = type == 0 ? "Main" : type == 1 ? "Extra1" : "Auto";
    return true;
}
inline bool streamToType(const char* text, int& type)
{
    type = strcmp(text, "Extra1") == 0 ? 1 : strcmp(text, "Auto") == 0 ? -1 : 0;
    return true;
}

// Registers both for the life of a test.
struct DisplayNames {
    SplitModeNames split{splitToText, splitToMode};
    StreamTypeNames stream{streamToText, streamToType};
    DisplayNames()
    {
        RegisterSplitModeNames(&split);
        RegisterStreamTypeNames(&stream);
    }
    ~DisplayNames()
    {
        RegisterSplitModeNames(nullptr);
        RegisterStreamTypeNames(nullptr);
    }
};

} // namespace codectest
