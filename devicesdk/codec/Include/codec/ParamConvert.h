// The size-versioned copy between a caller's record and the SDK's own. Every
// versioned record starts with nStructSize, the bytes its owner's declaration
// gives it; a member is copied only where both records reach past its end, so
// older callers get the members they know and newer ones keep the rest. One
// engine walks a member table per structure; nothing is read or written past
// either record's size, whatever nested sizes claim.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/EncodeConfigSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"

namespace paramconvert {

struct MemberTable;

enum class Kind {
    Plain,       // bytes copied as they are (values, integer arrays, plain blocks)
    String,      // char[width]: the text, at most width - 1 bytes, and a zero
    StringArray, // count strings of width / count bytes each
    Nested,      // a versioned record: its own table and sizes
    NestedArray, // count versioned records, strided by each side's first size
};

struct Member {
    uint32_t offset;
    uint32_t width; // bytes of the whole member (all records or strings of an array)
    Kind kind;
    const MemberTable* nested = nullptr;
    uint32_t count = 1;
};

struct MemberTable {
    const Member* members;
    size_t memberCount;
};

template <size_t N>
constexpr MemberTable tableOf(const Member (&members)[N])
{
    return MemberTable{members, N};
}

// Copies `src` into `dst` by the table. The limits are the bytes each record
// may be touched in (its nStructSize, capped by the caller where the buffer
// or an array stride is smaller); 0 copies nothing.
void convert(const MemberTable& table, const unsigned char* src, uint32_t srcLimit, unsigned char* dst,
             uint32_t dstLimit);

// A record's nStructSize read from possibly unaligned bytes; 0 when negative.
uint32_t declaredSize(const void* record);
// The same for a record that may use only `room` bytes: capped at the room,
// and 0 when the room cannot even hold the size field.
uint32_t declaredSizeWithin(const void* record, uint32_t room);

// Two whole records of one type, each by its own nStructSize.
template <class Record>
void convertRecord(const MemberTable& table, const Record* src, Record* dst)
{
    if (!src || !dst) return;
    convert(table, reinterpret_cast<const unsigned char*>(src), declaredSize(src),
            reinterpret_cast<unsigned char*>(dst), declaredSize(dst));
}

} // namespace paramconvert

#define PARAMCONVERT_MEMBER(Type, member, kind, ...) \
    paramconvert::Member { offsetof(Type, member), sizeof(Type::member), paramconvert::Kind::kind, ##__VA_ARGS__ }

// One overload per structure (source first); each uses both records'
// nStructSize. The member tables are exposed for records that nest them.
extern const paramconvert::MemberTable kChannelNameMembers;
extern const paramconvert::MemberTable kTimeSectionMembers;
extern const paramconvert::MemberTable kColorMembers;
extern const paramconvert::MemberTable kRectMembers;
extern const paramconvert::MemberTable kPointMembers;
extern const paramconvert::MemberTable kSizeMembers;

void InterfaceParamConvert(const AV_CFG_ChannelName* src, AV_CFG_ChannelName* dst);
void InterfaceParamConvert(const AV_CFG_TimeSection* src, AV_CFG_TimeSection* dst);
void InterfaceParamConvert(const AV_CFG_Color* src, AV_CFG_Color* dst);
void InterfaceParamConvert(const AV_CFG_Rect* src, AV_CFG_Rect* dst);
void InterfaceParamConvert(const tagAV_CFG_Point* src, tagAV_CFG_Point* dst);
void InterfaceParamConvert(const tagAV_CFG_Size* src, tagAV_CFG_Size* dst);
