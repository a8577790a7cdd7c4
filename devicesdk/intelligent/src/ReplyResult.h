// The "result" of an older-style reply: a flag as CheckedJson reads it (a
// boolean, or a number read as non-zero); a reply that lacks it leaves the
// parser's respond type alone, so nobody waiting for it is woken.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "CheckedJson.h"

// Whether the reply's "result" is the JSON boolean true.
inline bool ResultTrue(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& result = CheckedJson::Member(root, "result");
    return result.isBool() && CheckedJson::BoolOr(result);
}

// Sets the respond type and the result word (1 true, 0 false) when the reply
// carries "result"; false when it does not.
template <class Result>
bool TakeReplyResult(const DuzADE::Json::Value& root, int respondType, int& respond, Result& result)
{
    if (!root.isObject() || !root.isMember("result")) return false;
    respond = respondType;
    result = CheckedJson::BoolOr(root["result"]) ? 1 : 0;
    return true;
}
