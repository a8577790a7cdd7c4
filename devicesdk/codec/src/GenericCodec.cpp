#include "codec/GenericCodec.h"

#include <cstring>

#include "codec/CodecFrame.h"
#include "rpc/JsonValueTables.h"

int CommonCfgParse_imp(const char* text, void* out, unsigned int outSize, unsigned int* retLen,
                       CfgDeserializer deserializer, unsigned long elementSize, int elementDimension,
                       bool arrayAllowed, bool zeroFirst, ReplyMember member)
{
    if (!out || !deserializer || elementSize == 0 || outSize < elementSize) return 0;
    if (zeroFirst) memset(out, 0, outSize);
    DuzADE::Json::Value root;
    if (!codecframe::readReply(text, root, codecframe::Result::Required)) return 0;
    const DuzADE::Json::Value& table = member == ReplyMember::Params ? root["params"] : codecframe::table(root);

    const bool isArray = arrayAllowed && Json_dimension(4)(table) == elementDimension + 1;
    const unsigned long elements = isArray ? table.size() : 1;
    const unsigned long fits = outSize / elementSize;
    const unsigned long count = elements < fits ? elements : fits;
    unsigned char* slot = static_cast<unsigned char*>(out);
    for (unsigned long i = 0; i < count; ++i, slot += elementSize) {
        const DuzADE::Json::Value& element = isArray ? table.subscript(static_cast<int>(i)) : table;
        // A null element keeps its slot as it was; the slots stay positional.
        if (element.isNull()) continue;
        deserializer(element, slot);
        if (retLen) *retLen += static_cast<unsigned int>(elementSize);
    }
    return 1;
}

int CommonCfgPacket_imp(const void* in, unsigned int inSize, char* out, unsigned int outSize,
                        CfgSerializer serializer, unsigned long elementSize, int, bool arrayMode, bool forceArray)
{
    if (!out || outSize == 0) return 0;
    memset(out, 0, outSize);
    if (!in || !serializer || elementSize == 0) return 0;
    // Without array mode the caller promises one whole structure; a smaller
    // input is refused rather than read past its end.
    if (!arrayMode && inSize < elementSize) return 0;
    DuzADE::Json::Value root;
    const unsigned long count = arrayMode ? inSize / elementSize : 1;
    const bool asArray = forceArray || (arrayMode && count > 1);
    const unsigned char* structure = static_cast<const unsigned char*>(in);
    for (unsigned long i = 0; i < count; ++i, structure += elementSize)
        serializer(structure, asArray ? root.subscript(static_cast<int>(i)) : root);
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}
