// The talker JSON reader and the key masking of its log line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "AudioTalk/TalkerJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Velkor::KQCommon::TalkerDescription description;
    std::string error;
    Velkor::KQCommon::parseTalkerJson(text.c_str(), description, error);
    const std::string masked = Velkor::KQCommon::maskPsk(text);
    if (!description.psk.empty() && description.psk.size() > 3 && masked.find("\"" + description.psk + "\"") != std::string::npos)
        __builtin_trap();  // a parsed key must never survive the mask
    return 0;
}
