// A rule array sized with GetRuleBufSize, parsed into a buffer of exactly
// that size (or one byte less) with ParseRuleInfo, and packed back.
#include <cstdint>
#include <string>
#include <vector>

#include "Jsoncpp/DuzADEJson.h"
#include "codec/AnalyseRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    DuzADE::Json::Value rules;
    if (!DuzADE::Json::ReadText(reinterpret_cast<const char*>(data + 1), size - 1, rules)) return 0;
    const int needed = GetRuleBufSize(rules);
    if (needed <= 0) return 0;
    std::vector<char> buffer(static_cast<size_t>(needed) - (data[0] & 1));
    tagCFG_ANALYSERULES_INFO info{0, buffer.data(), static_cast<int>(buffer.size())};
    if (!ParseRuleInfo(rules, info)) return 0;
    std::vector<char> text(static_cast<size_t>(data[0]) << 10 | 64);
    VideoAnalyse_Rule_Packet(&info, sizeof info, text.data(), static_cast<unsigned int>(text.size()));
    return 0;
}
