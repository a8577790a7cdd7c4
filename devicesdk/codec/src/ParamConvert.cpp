#include "codec/ParamConvert.h"

#include <algorithm>
#include <cstring>

namespace paramconvert {

uint32_t declaredSize(const void* record)
{
    int32_t size = 0;
    memcpy(&size, record, sizeof size);
    return size > 0 ? static_cast<uint32_t>(size) : 0u;
}

uint32_t declaredSizeWithin(const void* record, uint32_t room)
{
    return room >= sizeof(int32_t) ? std::min(declaredSize(record), room) : 0u;
}

namespace {

bool covers(uint32_t limit, const Member& member)
{
    return limit >= member.offset + member.width;
}

void copyString(const unsigned char* src, unsigned char* dst, uint32_t width)
{
    if (width == 0) return;
    const size_t length = strnlen(reinterpret_cast<const char*>(src), width - 1);
    memmove(dst, src, length);
    dst[length] = 0;
}

// A nested record: its own size, never beyond the room the outer record
// gives it.
void convertNested(const MemberTable& table, const unsigned char* src, uint32_t srcRoom, unsigned char* dst,
                   uint32_t dstRoom)
{
    convert(table, src, declaredSizeWithin(src, srcRoom), dst, declaredSizeWithin(dst, dstRoom));
}

void convertArray(const Member& member, const unsigned char* src, uint32_t srcLimit, unsigned char* dst,
                  uint32_t dstLimit)
{
    const unsigned char* srcFirst = src + member.offset;
    unsigned char* dstFirst = dst + member.offset;
    // The first record of each side sets that side's stride; the whole array
    // must fit in its record, or none of it is copied.
    const uint64_t srcStride = srcLimit >= member.offset + 4 ? declaredSize(srcFirst) : 0;
    const uint64_t dstStride = dstLimit >= member.offset + 4 ? declaredSize(dstFirst) : 0;
    if (srcStride == 0 || dstStride == 0) return;
    if (member.offset + member.count * srcStride > srcLimit || member.offset + member.count * dstStride > dstLimit)
        return;
    for (uint32_t i = 0; i < member.count; ++i)
        convertNested(*member.nested, srcFirst + i * srcStride, static_cast<uint32_t>(srcStride),
                      dstFirst + i * dstStride, static_cast<uint32_t>(dstStride));
}

} // namespace

void convert(const MemberTable& table, const unsigned char* src, uint32_t srcLimit, unsigned char* dst,
             uint32_t dstLimit)
{
    if (!src || !dst || srcLimit == 0 || dstLimit == 0) return;
    for (size_t i = 0; i < table.memberCount; ++i) {
        const Member& member = table.members[i];
        if (member.kind == Kind::NestedArray) {
            // Its extent follows the records' own sizes, not the declaration.
            convertArray(member, src, srcLimit, dst, dstLimit);
            continue;
        }
        if (!covers(srcLimit, member) || !covers(dstLimit, member)) continue;
        const unsigned char* from = src + member.offset;
        unsigned char* to = dst + member.offset;
        switch (member.kind) {
        case Kind::Plain: memmove(to, from, member.width); break;
        case Kind::String: copyString(from, to, member.width); break;
        case Kind::StringArray: {
            const uint32_t each = member.width / member.count;
            for (uint32_t k = 0; k < member.count; ++k) copyString(from + k * each, to + k * each, each);
            break;
        }
        case Kind::Nested: convertNested(*member.nested, from, member.width, to, member.width); break;
        case Kind::NestedArray: break;
        }
    }
}

} // namespace paramconvert

namespace {

using paramconvert::Member;
using paramconvert::MemberTable;
using paramconvert::tableOf;

using paramconvert::convertRecord;

const Member channelName[] = {
    PARAMCONVERT_MEMBER(AV_CFG_ChannelName, nSerialNo, Plain),
    PARAMCONVERT_MEMBER(AV_CFG_ChannelName, szName, String),
};

#define PLAIN(Type, member) PARAMCONVERT_MEMBER(Type, member, Plain)
const Member timeSection[] = {
    PLAIN(AV_CFG_TimeSection, nMask),     PLAIN(AV_CFG_TimeSection, nBeginHour), PLAIN(AV_CFG_TimeSection, nBeginMin),
    PLAIN(AV_CFG_TimeSection, nBeginSec), PLAIN(AV_CFG_TimeSection, nEndHour),   PLAIN(AV_CFG_TimeSection, nEndMin),
    PLAIN(AV_CFG_TimeSection, nEndSec),
};
const Member color[] = {PLAIN(AV_CFG_Color, nRed), PLAIN(AV_CFG_Color, nGreen), PLAIN(AV_CFG_Color, nBlue),
                        PLAIN(AV_CFG_Color, nAlpha)};
const Member rect[] = {PLAIN(AV_CFG_Rect, nLeft), PLAIN(AV_CFG_Rect, nTop), PLAIN(AV_CFG_Rect, nRight),
                       PLAIN(AV_CFG_Rect, nBottom)};
const Member point[] = {PLAIN(tagAV_CFG_Point, nX), PLAIN(tagAV_CFG_Point, nY)};
const Member size[] = {PLAIN(tagAV_CFG_Size, nWidth), PLAIN(tagAV_CFG_Size, nHeight)};
#undef PLAIN

} // namespace

const MemberTable kChannelNameMembers = tableOf(channelName);
const MemberTable kTimeSectionMembers = tableOf(timeSection);
const MemberTable kColorMembers = tableOf(color);
const MemberTable kRectMembers = tableOf(rect);
const MemberTable kPointMembers = tableOf(point);
const MemberTable kSizeMembers = tableOf(size);

void InterfaceParamConvert(const AV_CFG_ChannelName* src, AV_CFG_ChannelName* dst)
{
    convertRecord(kChannelNameMembers, src, dst);
}
void InterfaceParamConvert(const AV_CFG_TimeSection* src, AV_CFG_TimeSection* dst)
{
    convertRecord(kTimeSectionMembers, src, dst);
}
void InterfaceParamConvert(const AV_CFG_Color* src, AV_CFG_Color* dst)
{
    convertRecord(kColorMembers, src, dst);
}
void InterfaceParamConvert(const AV_CFG_Rect* src, AV_CFG_Rect* dst)
{
    convertRecord(kRectMembers, src, dst);
}
void InterfaceParamConvert(const tagAV_CFG_Point* src, tagAV_CFG_Point* dst)
{
    convertRecord(kPointMembers, src, dst);
}
void InterfaceParamConvert(const tagAV_CFG_Size* src, tagAV_CFG_Size* dst)
{
    convertRecord(kSizeMembers, src, dst);
}
