// The definition and protocol words of a split window's source, shared with
// the remote-device table.
#pragma once

#include <string>

class CReqSplitSetSource {
public:
    // "High" 1, anything else 0 (exact case).
    static int ConvertDefinitionToInt(const std::string& text);
    static std::string ConvertDefinitionToString(int value);
    // "Velkor2" 0, "Velkor3" 1, "Onvif" 2, "VNC" 3; any other text 100 plus
    // its manufacturer code.
    static int ConvertProtocolTypeToInt(const std::string& text);
    static std::string ConvertProtocolTypeToString(int value);
};

// The stream words of a split window's source, shared with the
// configuration codecs.
class CReqSplitGetSource {
public:
    // -1 "Auto", 0 "Main", 1-3 "Extra1"-"Extra3", 4 "@", 5 "Preview"; any
    // other number "Auto".
    static std::string ConvertStreamTypeToString(int value);
    // The seven words, exactly; any other text 0.
    static int ConvertStreamTypeToInt(const std::string& text);
};

// Always true.
bool ConvertStreamTypeToString(int value, std::string& text);
// False for a null text (the value untouched), else true.
bool ConvertStreamTypeToInt(const char* text, int& value);
