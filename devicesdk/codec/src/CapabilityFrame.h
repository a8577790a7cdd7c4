// The frame of the alarm capability replies: the output cleared, the record
// built in a cleared working copy from "params"."caps", a missing "caps" an
// all-zero record. "result" may be absent; present, it must read as the
// text "true" in any case, or (`asBoolean`) as a true boolean.
#pragma once

#include <strings.h>

#include "AlarmFrames.h"
#include "rpc/JsonRead.h"

namespace alarmframe {

template <class Record, class Fill>
int parseCaps(const char* json, void* out, unsigned int outSize, unsigned int* retLen, bool asBoolean, Fill fill)
{
    if (!json || !out || outSize < sizeof(Record)) return 0;
    std::memset(out, 0, outSize);
    std::unique_ptr<Record> record = blankRecord<Record>();
    if (!record) return 0;
    DuzADE::Json::Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    const DuzADE::Json::Value& result = CheckedJson::Member(root, "result");
    if (!result.isNull()) {
        const bool accepted = asBoolean ? jsonread::truthy(result) : strcasecmp(CheckedJson::StringOrBoolText(result).c_str(), "true") == 0;
        if (!accepted) return 0;
    }
    const DuzADE::Json::Value& caps = CheckedJson::Member(CheckedJson::Member(root, "params"), "caps");
    if (!caps.isNull()) fill(caps, *record);
    std::memcpy(out, record.get(), sizeof(Record));
    if (retLen) *retLen = sizeof(Record);
    return 1;
}

} // namespace alarmframe
