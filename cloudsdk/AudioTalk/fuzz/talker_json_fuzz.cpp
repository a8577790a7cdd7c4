// The talker JSON reader and the key masking of its log line.
#include "QuietLog.h"
#include <cstddef>
#include <cstdint>
#include <string>

#include "AudioTalk/TalkerJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Velkor::KQCommon::TalkerDescription description;
    std::string error;
    const bool parsed = Velkor::KQCommon::parseTalkerJson(text.c_str(), description, error);
    const std::string masked = Velkor::KQCommon::maskPsk(text);
    // A text that read well still reads after masking, with its key hidden.
    if (parsed && !description.psk.empty() && text.find('\0') == std::string::npos) {
        Velkor::KQCommon::TalkerDescription after;
        if (!Velkor::KQCommon::parseTalkerJson(masked.c_str(), after, error) || after.psk != "***")
            __builtin_trap();
    }
    return 0;
}
