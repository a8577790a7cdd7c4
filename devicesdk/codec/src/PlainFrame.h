// The frame of the configurations held in one plain caller structure: the
// argument checks, the reply's "result", the structure's size through
// retLen, and the packed text copied out whole with its terminator.
#pragma once

#include "codec/CodecFrame.h"

namespace plainframe {

struct ParseRules {
    bool emptyTextRefused = true; // else an empty text fails as unparsable
    const char* member = "table";  // the member of "params" read
};

// For parsers that clear nothing before reading.
struct NothingFirst {
    template <class Record>
    void operator()(Record&) const
    {
    }
};
constexpr NothingFirst nothingFirst{};

// `first(record)` runs once the arguments pass, before the text is read;
// `fill(table, record)` gives the result (retLen is the structure's size).
template <class Record, class First, class Fill>
int parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen, First first, Fill fill,
          ParseRules rules = {})
{
    if (!json || !out || outSize < sizeof(Record)) return 0;
    if (rules.emptyTextRefused && json[0] == 0) return 0;
    Record& record = *static_cast<Record*>(out);
    first(record);
    DuzADE::Json::Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    if (!fill(root["params"][rules.member], record)) return 0;
    if (retLen) *retLen = sizeof(Record);
    return 1;
}

// `write(record, root)` only for an `in` covering the whole structure; the
// root it leaves null packs as "null".
template <class Record, class Write>
int pack(const void* in, unsigned int inSize, char* out, unsigned int outSize, Write write)
{
    if (!out || outSize == 0) return 0;
    DuzADE::Json::Value root;
    if (in && inSize >= sizeof(Record)) {
        if (!write(*static_cast<const Record*>(in), root)) return 0;
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

} // namespace plainframe
