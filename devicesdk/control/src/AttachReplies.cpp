#include "AttachReplies.h"

#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

bool attachreply::Accepts(const char* data, int length, Rule rule, unsigned int& sid)
{
    DuzADE::Json::Value root;
    // Bounded by the length given: a binary part may follow the text.
    const bool parsed = data && length > 0 && DuzADE::Json::ReadText(data, strnlen(data, static_cast<size_t>(length)), root);
    if (!parsed) return rule == Rule::NonJsonStands;
    const DuzADE::Json::Value& result = jsonread::member(root, "result");
    if (result.isBool() && !CheckedJson::BoolOr(result)) return false;
    if (rule == Rule::TrueResultNeeded && !jsonread::toBool(result)) return false;
    sid = jsonread::toUInt(jsonread::member(jsonread::member(root, "params"), "SID"));
    return true;
}
