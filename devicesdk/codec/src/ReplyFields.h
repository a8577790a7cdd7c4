// What the capability, source and calibration codecs share: presence of a
// member, words looked up without regard to case, bounded texts, and the
// packers' tail (buffer zeroed, text copied only when it fits).
#pragma once

#include <algorithm>
#include <cstring>
#include <string>

#include "ConfigText.h"
#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "codec/CodecFrame.h"
#include "rpc/JsonRead.h"

namespace replyfields {

using DuzADE::Json::Value;

using configtext::given;

inline bool readJson(const char* json, Value& root)
{
    return DuzADE::Json::ReadText(json, strlen(json), root);
}

inline int finishPack(const Value& root, char* out, unsigned int outSize)
{
    memset(out, 0, outSize);
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

// The text's index from `first` on, without regard to case; 0 for none.
template <size_t N>
int wordIgnoringCase(const char* const (&table)[N], const Value& value, size_t first = 0)
{
    const std::string text = CheckedJson::StringOrBoolText(value);
    for (size_t i = first; i < N; ++i)
        if (_stricmp(text.c_str(), table[i]) == 0) return static_cast<int>(i);
    return 0;
}

// A text cut to its slot less one byte; the slot is zero already.
inline void storeText(const std::string& text, char* slot, size_t size)
{
    memcpy(slot, text.data(), std::min(text.size(), size - 1));
}

} // namespace replyfields
