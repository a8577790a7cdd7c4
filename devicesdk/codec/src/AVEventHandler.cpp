/*
 * Converts an event handler's settings between JSON and the fixed-size tagAV_CFG_EventHandler
 * record, and copies one such record to another. ParseEventHandler zeroes the record, stamps the
 * sizes through InitEventHandler and then fills it member by member; PacketEventHandler goes the
 * other way. Both walk the same name-to-field tables, so one row serves reading and writing. The
 * nStructSize stamps tie the steps together: the packer leaves out time sections, points, sizes
 * and colours whose stamp does not match. A second set of tables at the end describes the record's
 * fields to paramconvert, which does the record-to-record copy.
 */
#include "codec/AVEventHandler.h"

#include <algorithm>
#include <cstring>

#include "BoundedText.h"
#include "ConfigText.h"
#include "Platform/StringFunctions.h"
#include "MonitorTourJson.h"
#include "PtzLinkJson.h"
#include "rpc/JsonRead.h"

using DuzADE::Json::Value;
using Handler = tagAV_CFG_EventHandler;
using configtext::bounded;
using configtext::present;

namespace {

// Length of the four flag arrays and the cap on PTZ links. The pointer-to-array type in
// kChannelLists makes the compiler reject a flag array of any other length.
const int kChannels = 1024;

// Stamps the record with its own compile-time size, the mark that full() looks for before packing.
template <class T>
void setSize(T& record)
{
    record.nStructSize = sizeof(T);
}

// Only an exact size counts. A zeroed record holds 0 and fails, so a caller who builds a handler
// by hand has to run InitEventHandler first, or these parts are left out of the JSON.
template <class T>
bool full(const T& record)
{
    return record.nStructSize == static_cast<int>(sizeof(T));
}

// Enables are always read and always written.
const struct {
    // JSON key, used unchanged in both directions.
    const char* name;
    // A pointer to member, so the parser's loop and the packer's loop can reach the field in
    // whichever handler they hold.
    int Handler::*field;
} kEnables[] = {
    {"RecordEnable", &Handler::bRecordEnable},       {"AlarmOutEnable", &Handler::bAlarmOutEnable},
    {"ExAlarmOutEnable", &Handler::bExAlarmOutEnable}, {"PtzLinkEnable", &Handler::bPtzLinkEnable},
    {"SnapshotEnable", &Handler::bSnapshotEnable},   {"SnapshotTitleEnable", &Handler::bSnapshotTitleEnable},
    {"TipEnable", &Handler::bTipEnable},             {"MailEnable", &Handler::bMailEnable},
    {"MessageEnable", &Handler::bMessageEnable},     {"BeepEnable", &Handler::bBeepEnable},
    {"VoiceEnable", &Handler::bVoiceEnable},         {"LogEnable", &Handler::bLogEnable},
    {"VideoTitleEnable", &Handler::bVideoTitleEnable}, {"MMSEnable", &Handler::bMMSEnable},
};

// Integers with a presence BOOL of their own.
const struct {
    const char* name;
    // Set to 1 by the parser when the key is present; the packer writes the key only when this is
    // nonzero, so a real value of 0 stays distinct from an absent one.
    int Handler::*given;
    int Handler::*field;
} kOptionals[] = {
    {"RecordLatch", &Handler::abRecordLatch, &Handler::nRecordLatch},
    {"AlarmOutLatch", &Handler::abAlarmOutLatch, &Handler::nAlarmOutLatch},
    {"SnapshotPeriod", &Handler::abSnapshotPeriod, &Handler::nSnapshotPeriod},
    {"Dejitter", &Handler::abDejitter, &Handler::nDejitter},
    {"Delay", &Handler::abDelay, &Handler::nDelay},
};

// One flag per channel 0..1023.
const struct {
    const char* name;
    // Indexed by channel number, while the JSON holds a list of the numbers that are on.
    int (Handler::*channels)[kChannels];
} kChannelLists[] = {
    {"RecordChannels", &Handler::bRecordChannels},
    {"AlarmOutChannels", &Handler::bAlarmOutChannels},
    {"ExAlarmOutChannels", &Handler::bExAlarmOutChannels},
    {"SnapshotChannels", &Handler::bSnapshotChannels},
};

// Turns a list of channel numbers into flags. It only ever sets flags, so it relies on the caller
// having zeroed the array. Repeats are harmless and numbers outside 0..1023 are dropped: [3, 3,
// 1024, -1] sets channels[3] and nothing else.
void readChannels(const Value& list, int* channels)
{
    const int count = list.isArray() ? std::min(static_cast<int>(list.size()), kChannels) : 0;
    for (int i = 0; i < count; ++i) {
        const int channel = CfgAsInt(list.subscript(i));
        if (channel >= 0 && channel < kChannels) channels[channel] = 1;
    }
}

// The reverse of readChannels: numbers come out in ascending order, without repeats. The key is
// created by the first append, so a list with no flag set adds no key at all.
void writeChannels(Value& target, const char* name, const int* channels)
{
    for (unsigned int c = 0; c < kChannels; ++c)
        if (channels[c]) target[name].append(c);
}

void readPtzLinks(const Value& list, Handler& handler)
{
    if (!list.isArray()) return;
    // The early return above leaves the count at the 0 written by the parser's memset. Entries
    // past 1024 are dropped, because stuPtzLink has no room for them.
    handler.nPtzLinkNum = std::min(static_cast<int>(list.size()), kChannels);
    for (int i = 0; i < handler.nPtzLinkNum; ++i) ptzlink::parse(list.subscript(i), handler.stuPtzLink[i]);
}

void writePtzLinks(Value& target, const Handler& handler)
{
    // A link of type 0 is left out here, unlike the legacy handler's "None".
    for (int i = 0; i < bounded(handler.nPtzLinkNum, kChannels); ++i)
        ptzlink::pack(handler.stuPtzLink[i], 1, target, "PtzLink", i);
}

void readTitles(const Value& list, tagAV_CFG_EventTitle* titles, int& count)
{
    // The count is assigned in every case, so a missing or non-array member gives 0 titles.
    // Entries past the 32nd are ignored.
    count = list.isArray() ? std::min(static_cast<int>(list.size()), 32) : 0;
    for (int i = 0; i < count; ++i) {
        const Value& entry = list.subscript(i);
        tagAV_CFG_EventTitle& title = titles[i];
        GetJsonString(CheckedJson::Member(entry, "Text"), title.szText, sizeof title.szText, true);
        JsonPoint::parse(CheckedJson::Member(entry, "Point"), title.stuPoint);
        JsonSize::parse(CheckedJson::Member(entry, "Size"), title.stuSize);
        JsonColor::parse(CheckedJson::Member(entry, "FrontColor"), title.stuFrontColor);
        JsonColor::parse(CheckedJson::Member(entry, "BackColor"), title.stuBackColor);
    }
}

void writeTitles(Value& target, const char* name, const tagAV_CFG_EventTitle* titles, int count)
{
    for (int i = 0; i < bounded(count, 32); ++i) {
        const tagAV_CFG_EventTitle& title = titles[i];
        Value& entry = target[name].subscript(i);
        setText(entry["Text"], title.szText, true);
        // Text is written for each counted title, but the point, size and colours only if their
        // own size stamp is right.
        if (full(title.stuPoint)) JsonPoint::pack(entry["Point"], title.stuPoint);
        // The size goes out as a two-element array, width first: 704 by 576 becomes [704, 576].
        if (full(title.stuSize)) {
            entry["Size"].subscript(0) = static_cast<unsigned int>(title.stuSize.nWidth);
            entry["Size"].subscript(1) = static_cast<unsigned int>(title.stuSize.nHeight);
        }
        if (full(title.stuFrontColor)) JsonColor::pack(entry["FrontColor"], title.stuFrontColor);
        if (full(title.stuBackColor)) JsonColor::pack(entry["BackColor"], title.stuBackColor);
    }
}

void readTours(const Value& list, Handler& handler)
{
    if (!list.isArray()) return;
    // Capped at the 128 elements of stuTour. The pointer to emSplitMode passed below tells the
    // shared tour helper which field of this link type takes the split mode.
    handler.nTourNum = std::min(static_cast<int>(list.size()), 128);
    for (int i = 0; i < handler.nTourNum; ++i)
        monitortour::parse(list.subscript(i), handler.stuTour[i], &tagAV_CFG_TourLink::emSplitMode);
}

void writeTours(Value& target, const Handler& handler)
{
    for (int i = 0; i < bounded(handler.nTourNum, 128); ++i)
        monitortour::pack(handler.stuTour[i], &tagAV_CFG_TourLink::emSplitMode, target["MonitorTour"].subscript(i));
}

} // namespace

// Stamps the handler and its nested records, including array elements beyond the current counts.
// It clears nothing, so other fields keep what they held.
void InitEventHandler(tagAV_CFG_EventHandler* handler)
{
    if (!handler) return;
    setSize(*handler);
    for (auto& row : handler->stuTimeSect)
        for (AV_CFG_TimeSection& section : row) setSize(section);
    for (tagAV_CFG_PtzLink& link : handler->stuPtzLink) setSize(link);
    // The two arrays decay to pointers in this list and lose their length, hence the explicit 32
    // in the inner loop.
    for (auto* titles : {handler->stuSnapTitles, handler->stuVideoTitles})
        for (int i = 0; i < 32; ++i) {
            setSize(titles[i]);
            setSize(titles[i].stuPoint);
            setSize(titles[i].stuSize);
            setSize(titles[i].stuFrontColor);
            setSize(titles[i].stuBackColor);
        }
    for (tagAV_CFG_TourLink& tour : handler->stuTour) setSize(tour);
}

// Fails only on a null handler; missing members are not an error and leave zeros behind.
int ParseEventHandler(const Value& value, tagAV_CFG_EventHandler* handler)
{
    if (!handler) return 0;
    // Whatever the caller had in the record is lost, size stamps included, so InitEventHandler has
    // to come after this and not before.
    std::memset(static_cast<void*>(handler), 0, sizeof *handler);
    InitEventHandler(handler);
    Handler& h = *handler;
    const Value& rows = CheckedJson::Member(value, "TimeSection");
    // Without this member the sections stay zeroed but stamped, so packing the result still writes
    // all 42 of them.
    if (!rows.isNull())
        for (int d = 0; d < 7; ++d)
            for (int s = 0; s < 6; ++s) TimeSection::parse(rows.subscript(d).subscript(s), h.stuTimeSect[d][s]);
    for (const auto& enable : kEnables) h.*enable.field = jsonread::truthy(CheckedJson::Member(value, enable.name)) ? 1 : 0;
    for (const auto& list : kChannelLists) readChannels(CheckedJson::Member(value, list.name), h.*list.channels);
    for (const auto& optional : kOptionals) {
        // An absent key leaves both the presence flag and the value at 0. With "Delay": 5, abDelay
        // becomes 1 and nDelay 5.
        if (!present(value, optional.name)) continue;
        h.*optional.given = 1;
        h.*optional.field = CfgAsInt(value[optional.name]);
    }
    readPtzLinks(CheckedJson::Member(value, "PtzLink"), h);
    readTitles(CheckedJson::Member(value, "SnapshotTitle"), h.stuSnapTitles, h.nSnapTitleNum);
    readTitles(CheckedJson::Member(value, "VideoTitle"), h.stuVideoTitles, h.nVideoTitleNum);
    readTours(CheckedJson::Member(value, "MonitorTour"), h);
    const Value& names = CheckedJson::Member(value, "DB");
    // At most 64 names are kept, the number of rows in szDBKeys.
    h.nDBKeysNum = names.isArray() ? std::min(static_cast<int>(names.size()), 64) : 0;
    for (int i = 0; i < h.nDBKeysNum; ++i)
        GetJsonString(names.subscript(i), h.szDBKeys[i], sizeof h.szDBKeys[i], true);
    GetJsonString(CheckedJson::Member(value, "JpegSummary"), h.szJpegSummary, sizeof h.szJpegSummary, false);
    return 1;
}

// Adds members to value as it stands, without clearing it. Channel numbers are appended, so
// packing twice into the same value would list them twice; pass an empty one.
int PacketEventHandler(const tagAV_CFG_EventHandler* handler, Value& value)
{
    if (!handler) return 0;
    const Handler& h = *handler;
    for (int d = 0; d < 7; ++d)
        for (int s = 0; s < 6; ++s)
            if (full(h.stuTimeSect[d][s]))
                TimeSection::pack(value["TimeSection"].subscript(d).subscript(s), h.stuTimeSect[d][s]);
    for (const auto& enable : kEnables) value[enable.name] = h.*enable.field != 0;
    for (const auto& list : kChannelLists) writeChannels(value, list.name, h.*list.channels);
    for (const auto& optional : kOptionals)
        if (h.*optional.given) value[optional.name] = h.*optional.field;
    writePtzLinks(value, h);
    writeTitles(value, "SnapshotTitle", h.stuSnapTitles, h.nSnapTitleNum);
    writeTitles(value, "VideoTitle", h.stuVideoTitles, h.nVideoTitleNum);
    writeTours(value, h);
    // The stored count passes through bounded first, as the record comes from the caller and its
    // count may exceed the 64 rows.
    for (int i = 0; i < bounded(h.nDBKeysNum, 64); ++i) setText(value["DB"].subscript(i), h.szDBKeys[i], true);
    setText(value["JpegSummary"], h.szJpegSummary, false);
    return 1;
}

namespace {

using paramconvert::Member;
using paramconvert::MemberTable;
// Shorthands for the rows below, undefined again after the last table. NESTED and NESTED_ARRAY
// take the address of another table, so inner records' tables are defined before the tables that
// use them.
#define PLAIN(Type, member) PARAMCONVERT_MEMBER(Type, member, Plain)
#define NESTED(Type, member, table) PARAMCONVERT_MEMBER(Type, member, Nested, &table)
#define NESTED_ARRAY(Type, member, table, count) PARAMCONVERT_MEMBER(Type, member, NestedArray, &table, count)

const Member ptzLink[] = {PLAIN(tagAV_CFG_PtzLink, emType), PLAIN(tagAV_CFG_PtzLink, nParam1),
                          PLAIN(tagAV_CFG_PtzLink, nParam2), PLAIN(tagAV_CFG_PtzLink, nParam3),
                          PLAIN(tagAV_CFG_PtzLink, nParam4)};
// The row count comes from the array itself, so an added row is picked up without further change.
const MemberTable kPtzLinkMembers{ptzLink, sizeof ptzLink / sizeof ptzLink[0]};

const Member eventTitle[] = {
    PARAMCONVERT_MEMBER(tagAV_CFG_EventTitle, szText, String),
    NESTED(tagAV_CFG_EventTitle, stuPoint, kPointMembers),
    NESTED(tagAV_CFG_EventTitle, stuSize, kSizeMembers),
    NESTED(tagAV_CFG_EventTitle, stuFrontColor, kColorMembers),
    NESTED(tagAV_CFG_EventTitle, stuBackColor, kColorMembers),
};
const MemberTable kEventTitleMembers{eventTitle, sizeof eventTitle / sizeof eventTitle[0]};

const Member tourLink[] = {PLAIN(tagAV_CFG_TourLink, bEnable), PLAIN(tagAV_CFG_TourLink, emSplitMode),
                           PLAIN(tagAV_CFG_TourLink, nChannels), PLAIN(tagAV_CFG_TourLink, nChannelCount)};
const MemberTable kTourLinkMembers{tourLink, sizeof tourLink / sizeof tourLink[0]};

// One row per field to be carried over. A field added to the record needs a row here as well as in
// the JSON code above. The 42 time sections are the 7 by 6 array treated as one flat run, and the
// array sizes 1024, 32, 128 and 64 repeat the limits used when parsing.
const Member eventHandler[] = {
    NESTED_ARRAY(Handler, stuTimeSect, kTimeSectionMembers, 42),
    PLAIN(Handler, bRecordEnable),
    PLAIN(Handler, bRecordChannels),
    PLAIN(Handler, abRecordLatch),
    PLAIN(Handler, nRecordLatch),
    PLAIN(Handler, bAlarmOutEnable),
    PLAIN(Handler, bAlarmOutChannels),
    PLAIN(Handler, abAlarmOutLatch),
    PLAIN(Handler, nAlarmOutLatch),
    PLAIN(Handler, bExAlarmOutEnable),
    PLAIN(Handler, bExAlarmOutChannels),
    PLAIN(Handler, bPtzLinkEnable),
    PLAIN(Handler, nPtzLinkNum),
    NESTED_ARRAY(Handler, stuPtzLink, kPtzLinkMembers, 1024),
    PLAIN(Handler, bSnapshotEnable),
    PLAIN(Handler, bSnapshotChannels),
    PLAIN(Handler, abSnapshotPeriod),
    PLAIN(Handler, nSnapshotPeriod),
    PLAIN(Handler, nSnapshotReserved),
    PLAIN(Handler, bSnapshotTitleEnable),
    PLAIN(Handler, nSnapTitleNum),
    NESTED_ARRAY(Handler, stuSnapTitles, kEventTitleMembers, 32),
    PLAIN(Handler, bTipEnable),
    PLAIN(Handler, bMailEnable),
    PLAIN(Handler, bMessageEnable),
    PLAIN(Handler, bBeepEnable),
    PLAIN(Handler, bVoiceEnable),
    PLAIN(Handler, abDejitter),
    PLAIN(Handler, nDejitter),
    PLAIN(Handler, bLogEnable),
    PLAIN(Handler, abDelay),
    PLAIN(Handler, nDelay),
    PLAIN(Handler, bVideoTitleEnable),
    PLAIN(Handler, nVideoTitleNum),
    NESTED_ARRAY(Handler, stuVideoTitles, kEventTitleMembers, 32),
    PLAIN(Handler, bMMSEnable),
    PLAIN(Handler, nTourNum),
    NESTED_ARRAY(Handler, stuTour, kTourLinkMembers, 128),
    PLAIN(Handler, nDBKeysNum),
    PARAMCONVERT_MEMBER(Handler, szDBKeys, StringArray, nullptr, 64),
    PLAIN(Handler, nDBReserved),
    PARAMCONVERT_MEMBER(Handler, szJpegSummary, String),
};
#undef PLAIN
#undef NESTED
#undef NESTED_ARRAY

} // namespace

const MemberTable kEventHandlerMembers{eventHandler, sizeof eventHandler / sizeof eventHandler[0]};

// Holds no field logic of its own: what is copied, and how, is decided by the rows of
// kEventHandlerMembers.
void InterfaceParamConvert(const tagAV_CFG_EventHandler* src, tagAV_CFG_EventHandler* dst)
{
    paramconvert::convertRecord(kEventHandlerMembers, src, dst);
}
