// Reading the talker JSON and masking its key for the log.
#include "AudioTalk/TalkerJson.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include <json/json.h>

#include "Utils/OutsideJson.h"

namespace Velkor {
namespace KQCommon {

namespace {

// An absent member keeps its default; one of another type is refused.
template <class T>
bool readMember(const Json::Value& root, const char* name, T& out, bool (Json::Value::*is)() const,
                T (Json::Value::*as)() const)
{
    const Json::Value& v = root[name];
    if (v.isNull())
        return true;
    if (!(v.*is)())
        return false;
    out = (v.*as)();
    return true;
}

bool readInt(const Json::Value& root, const char* name, int& out)
{
    return readMember<int>(root, name, out, &Json::Value::isInt, &Json::Value::asInt);
}

bool readBool(const Json::Value& root, const char* name, bool& out)
{
    return readMember<bool>(root, name, out, &Json::Value::isBool, &Json::Value::asBool);
}

bool readString(const Json::Value& root, const char* name, std::string& out)
{
    return readMember<std::string>(root, name, out, &Json::Value::isString, &Json::Value::asString);
}

bool readHandle(const Json::Value& root, long long& out)
{
    std::string text;
    if (!readString(root, "loginHandle", text))
        return false;
    if (text.empty())
        return true;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0')
        return false;
    out = value;
    return true;
}

}  // namespace

bool parseTalkerJson(const char* text, TalkerDescription& out, std::string& error)
{
    out = TalkerDescription();
    if (text == nullptr) {
        error = "no text";
        return false;
    }
    Json::Value root;
    const char* end = text + std::char_traits<char>::length(text);
    if (!Velkor::Utils::parseOutsideJson(text, end, root) || !root.isObject()) {
        error = "not a JSON object";
        return false;
    }
    const struct {
        const char* name;
        bool ok;
    } members[] = {
        {"talkerType", readInt(root, "talkerType", out.talkerType)},
        {"url", readString(root, "url", out.url)},
        {"isEncrypt", readBool(root, "isEncrypt", out.isEncrypt)},
        {"psk", readString(root, "psk", out.psk)},
        {"loginHandle", readHandle(root, out.loginHandle)},
        {"isTalkWithChannel", readBool(root, "isTalkWithChannel", out.isTalkWithChannel)},
        {"talkChannel", readInt(root, "talkChannel", out.talkChannel)},
        {"isAutoDecideParam", readBool(root, "isAutoDecideParam", out.isAutoDecideParam)},
        {"encodeType", readInt(root, "encodeType", out.encodeType)},
        {"sampleRate", readInt(root, "sampleRate", out.sampleRate)},
        {"sampleDepth", readInt(root, "sampleDepth", out.sampleDepth)},
        {"packType", readInt(root, "packType", out.packType)},
    };
    for (const auto& m : members) {
        if (!m.ok) {
            error = std::string("member \"") + m.name + "\" has a wrong type";
            return false;
        }
    }
    if (out.talkerType != 0 && out.talkerType != 1) {
        error = "talkerType is undefine!";
        return false;
    }
    return true;
}

std::string maskPsk(const std::string& text)
{
    static const std::string kKey = "\"psk\"";
    static const std::string kMask = "\"***\"";
    std::string out;
    size_t from = 0;
    for (size_t at = text.find(kKey); at != std::string::npos; at = text.find(kKey, from)) {
        size_t p = at + kKey.size();
        while (p < text.size() && (text[p] == ' ' || text[p] == '\t' || text[p] == '\r' || text[p] == '\n' || text[p] == ':'))
            ++p;
        out.append(text, from, p - from);
        size_t valueEnd = p;
        if (p < text.size() && text[p] == '"') {
            // A string value up to its closing quote, escapes skipped; an
            // unterminated one is masked to the end.
            for (valueEnd = p + 1; valueEnd < text.size() && text[valueEnd] != '"'; ++valueEnd)
                if (text[valueEnd] == '\\')
                    ++valueEnd;
            valueEnd = std::min(valueEnd + 1, text.size());
        } else {
            while (valueEnd < text.size() && text[valueEnd] != ',' && text[valueEnd] != '}')
                ++valueEnd;
        }
        if (valueEnd > p)
            out += kMask;
        from = valueEnd;
    }
    out.append(text, from, std::string::npos);
    return out;
}

}  // namespace KQCommon
}  // namespace Velkor
