// The frame of configurations whose parser clears the caller's whole buffer
// first and needs "params"."table" (the reply's "result" unread), and whose
// packer clears the text buffer first and writes the bare table.
#pragma once

#include <cstring>

#include "ConfigText.h"

namespace zeroedtable {

// `read(table, record)`; retLen is never written.
template <class Record, class Read>
int parse(const char* json, void* out, unsigned int outSize, Read read)
{
    if (!json || !out || outSize < sizeof(Record)) return 0;
    memset(out, 0, outSize);
    DuzADE::Json::Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    const DuzADE::Json::Value& table = codecframe::table(root);
    if (table.isNull()) return 0;
    read(table, *static_cast<Record*>(out));
    return 1;
}

// `write(record, root)`; the text only when it fits with its terminator.
template <class Record, class Write>
int pack(const void* in, unsigned int inSize, char* json, unsigned int outSize, Write write)
{
    if (!in || !json || inSize < sizeof(Record)) return 0;
    memset(json, 0, outSize);
    DuzADE::Json::Value root;
    write(*static_cast<const Record*>(in), root);
    return configtext::finish(root, json, outSize);
}

} // namespace zeroedtable
