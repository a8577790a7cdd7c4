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
    const DuzADE::Json::Value& result = CheckedJson::Member(root, "result");
    if (result.isBool() && !CheckedJson::BoolOr(result)) return false;
    if (rule == Rule::TrueResultNeeded && !jsonread::truthy(result)) return false;
    sid = CheckedJson::UIntOr(CheckedJson::Member(CheckedJson::Member(root, "params"), "SID"));
    return true;
}
