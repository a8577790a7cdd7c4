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
