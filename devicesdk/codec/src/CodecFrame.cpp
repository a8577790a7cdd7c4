#include "codec/CodecFrame.h"

#include <cstring>

#include "rpc/JsonRead.h"

namespace codecframe {

bool readReply(const char* text, DuzADE::Json::Value& root, Result rule)
{
    if (!text || !DuzADE::Json::ReadText(text, strlen(text), root)) return false;
    const DuzADE::Json::Value& result = root["result"];
    switch (rule) {
    case Result::Required: return jsonread::truthy(result);
    case Result::CheckedWhenPresent: return result.isNull() || jsonread::truthy(result);
    case Result::Ignored: return true;
    }
    return false;
}

const DuzADE::Json::Value& table(const DuzADE::Json::Value& root)
{
    return root["params"]["table"];
}

bool copyText(const DuzADE::Json::Value& root, char* out, unsigned int outSize, Copy rule)
{
    if (!out || outSize == 0) return false;
    const std::string text = DuzADE::Json::WriteFastText(root);
    const size_t length = text.size();
    size_t copied = length;
    switch (rule) {
    case Copy::Terminated:
        if (length >= outSize) return false;
        break;
    case Copy::Truncating:
        if (length > outSize) return false;
        copied = length < outSize ? length : outSize - 1; // a text of exactly outSize loses its line feed
        break;
    case Copy::Short:
        if (outSize < 2 || length > outSize - 2) return false;
        break;
    }
    memcpy(out, text.data(), copied);
    out[copied] = 0;
    return true;
}

} // namespace codecframe
