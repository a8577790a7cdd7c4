// The event handler ("EventHandler" of the alarm and detection tables) in its
// three forms: the JSON object, the long binary record and the older text
// protocol's object with its per-channel arrays.
#include <cstring>

#include "FixTables.h"
#include "rpc/LegacyEventHandler.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

namespace {

using JsonValue = fix::Json;
using CheckedJson::Present;
using fix::isInteger;

const int kChannels = 32;
const int kSnapshotChannelsTaken = 16;

struct FlagBit {
    const char* key;
    uint32_t bit;
};
// The link flags the JSON form carries as booleans.
const FlagBit kFlagBits[] = {
    {"RecordEnable", QX_LINK_RECORD}, {"AlarmOutEnable", QX_LINK_ALARMOUT}, {"PtzLinkEnable", QX_LINK_PTZ},
    {"SnapshotEnable", QX_LINK_SNAPSHOT}, {"TipEnable", QX_LINK_TIP}, {"MailEnable", QX_LINK_MAIL},
    {"BeepEnable", QX_LINK_BEEP}, {"VoiceEnable", QX_LINK_VOICE},
};

struct FlagByte {
    const char* key;
    uint8_t QX_MSG_HANDLE_EX::*field;
};
const FlagByte kFlagBytes[] = {
    {"MessageEnable", &QX_MSG_HANDLE_EX::byMessageEnable},
    {"LogEnable", &QX_MSG_HANDLE_EX::byLogEnable},
    {"MMSEnable", &QX_MSG_HANDLE_EX::byMmsEnable},
    {"MatrixEnable", &QX_MSG_HANDLE_EX::byMatrixEnable},
};

// The older form's enable integers and the JSON flags they stand for.
const char* const kF5Flags[][2] = {
    {"RecordEn", "RecordEnable"}, {"AlarmOutEn", "AlarmOutEnable"}, {"PtzLinkEn", "PtzLinkEnable"},
    {"SnapshotEn", "SnapshotEnable"}, {"TipEn", "TipEnable"}, {"MailEn", "MailEnable"},
    {"MessageToNetEn", "MessageEnable"}, {"BeepEn", "BeepEnable"}, {"VoiceEn", "VoiceEnable"},
    {"LogEn", "LogEnable"}, {"MMSEn", "MMSEnable"}, {"MatrixEn", "MatrixEnable"},
};
// Values both forms carry under one key, as they are.
const char* const kCarried[] = {"RecordLatch", "AlarmOutLatch", "SnapshotPeriod", "SnapshotTimes"};

const char* const kLinkTypes[] = {"None", "Preset", "Tour", "Pattern"};

int linkType(const std::string& name)
{
    const int index = fix::indexOf(kLinkTypes, 4, name, false);
    return index < 0 ? 0 : index;
}

// The channel numbers of a JSON list that fall below `limit` set their byte.
void markChannels(const JsonValue& list, uint8_t* bytes, int limit)
{
    for (::Json::ArrayIndex i = 0; list.isArray() && i < list.size(); ++i) {
        const int n = CheckedJson::IntOr(list[i]);
        if (n >= 0 && n < limit) bytes[n] = 1;
    }
}

// The indexes whose byte is exactly 1; not written when there is none.
void packChannels(JsonValue& object, const char* key, const uint8_t* bytes)
{
    JsonValue list(::Json::arrayValue);
    for (int n = 0; n < kChannels; ++n)
        if (bytes[n] == 1) list.append(static_cast<unsigned int>(n));
    if (list.size() > 0) object[key] = list;
}

// A PTZ link's parts that a later link leaves out carry over from the one before.
struct LinkCursor {
    std::string type;
    int value = 0;
    int channel = 0;

    void take(const JsonValue& link)
    {
        if (link[0u].isString()) type = CheckedJson::TextOr(link[0u]);
        if (isInteger(link[1u])) value = CheckedJson::IntOr(link[1u]);
        if (isInteger(link[4u])) channel = CheckedJson::IntOr(link[4u]);
    }
};

bool tourArrayLike(const JsonValue& tour)
{
    return tour.isNull() || tour.isArray();
}

// Sets "En" of every element of the device's array to 0, then to 1 for each
// number of `channels` that names an existing element.
void markF5(JsonValue& array, const JsonValue& channels)
{
    if (!array.isArray()) return;
    const int length = static_cast<int>(array.size());
    for (int j = 0; j < length; ++j) array[j]["En"] = 0;
    for (::Json::ArrayIndex i = 0; channels.isArray() && i < channels.size(); ++i) {
        const int n = CheckedJson::IntOr(channels[i]);
        if (n >= 0 && n < length) array[n]["En"] = 1;
    }
}

// Appends to object[key] the indexes of the device's array whose "En" is 1.
void appendF5(JsonValue& object, const char* key, const JsonValue& array)
{
    for (::Json::ArrayIndex j = 0; array.isArray() && j < array.size(); ++j)
        if (CheckedJson::IntOr(array[j]["En"]) == 1) object[key].append(j);
}

template <class From, class To>
void copyShared(const From& from, To& to)
{
    to.dwSupportedActions = from.dwSupportedActions;
    to.dwLinkFlags = from.dwLinkFlags;
    to.dwAlarmOutLatch = from.dwAlarmOutLatch;
    to.dwRecordLatch = from.dwRecordLatch;
    to.dwDejitter = from.dwDejitter;
    to.byMessageEnable = from.byMessageEnable;
    to.byMmsEnable = from.byMmsEnable;
    to.byFlagEx = from.byFlagEx;
    to.byMatrixEnable = from.byMatrixEnable;
    to.dwValueEx = from.dwValueEx;
    to.byLogEnable = from.byLogEnable;
    to.bySnapshotPeriod = from.bySnapshotPeriod;
    to.byMailAttachmentType = from.byMailAttachmentType;
    to.byMailMaxSizeKB = from.byMailMaxSizeKB;
    to.byMailMaxTimeLength = from.byMailMaxTimeLength;
    const int shared = 16;
    memcpy(to.byAlarmOutChannels, from.byAlarmOutChannels, shared);
    memcpy(to.byRecordChannels, from.byRecordChannels, shared);
    memcpy(to.bySnapshotChannels, from.bySnapshotChannels, shared);
    memcpy(to.byTourChannels, from.byTourChannels, shared);
    memcpy(to.byChannelsEx, from.byChannelsEx, shared);
}

} // namespace

void CReqConfigProtocolFix::Parse_EventHandler_Binary(DuzADE::Json::Value& handler, QX_MSG_HANDLE_EX* out)
{
    if (!out) return;
    const JsonValue& in = handler;
    for (const FlagBit& f : kFlagBits) {
        const JsonValue& flag = in[f.key];
        if (!flag.isBool()) continue;
        out->dwLinkFlags = CheckedJson::BoolOr(flag) ? out->dwLinkFlags | f.bit : out->dwLinkFlags & ~f.bit;
    }
    memset(out->byRecordChannels, 0, sizeof out->byRecordChannels);
    markChannels(in["RecordChannels"], out->byRecordChannels, kChannels);
    memset(out->byAlarmOutChannels, 0, sizeof out->byAlarmOutChannels);
    markChannels(in["AlarmOutChannels"], out->byAlarmOutChannels, kChannels);
    // Only the first sixteen snapshot channels are the table's; the rest stay.
    memset(out->bySnapshotChannels, 0, kSnapshotChannelsTaken);
    markChannels(in["SnapshotChannels"], out->bySnapshotChannels, kSnapshotChannelsTaken);
    if (Present(in, "RecordLatch")) out->dwRecordLatch = static_cast<uint32_t>(CheckedJson::IntOr(in["RecordLatch"]));
    if (Present(in, "AlarmOutLatch"))
        out->dwAlarmOutLatch = static_cast<uint32_t>(CheckedJson::IntOr(in["AlarmOutLatch"]));
    if (Present(in, "Dejitter")) out->dwDejitter = static_cast<uint32_t>(CheckedJson::IntOr(in["Dejitter"]));
    if (Present(in, "SnapshotPeriod"))
        out->bySnapshotPeriod = static_cast<uint8_t>(CheckedJson::IntOr(in["SnapshotPeriod"]));

    memset(out->stPtzLink, 0, sizeof out->stPtzLink);
    const JsonValue& links = in["PtzLink"];
    LinkCursor cursor;
    for (::Json::ArrayIndex i = 0; links.isArray() && i < links.size(); ++i) {
        cursor.take(links[i]);
        if (cursor.channel < 0 || cursor.channel >= kChannels) continue;
        out->stPtzLink[cursor.channel] = {linkType(cursor.type), cursor.value};
    }

    const JsonValue& mail = in["MailDetail"];
    if (!mail.isNull()) {
        const JsonValue& kind = mail["AttachmentType"];
        if (fix::sameText(CheckedJson::TextOr(kind), "video")) out->byMailAttachmentType = 1;
        else if (fix::sameText(CheckedJson::TextOr(kind), "picture")) out->byMailAttachmentType = 0;
        if (Present(mail, "MaxSize")) out->byMailMaxSizeKB = static_cast<uint8_t>(CheckedJson::IntOr(mail["MaxSize"]) / 1024);
        if (Present(mail, "MaxTimeLength"))
            out->byMailMaxTimeLength = static_cast<uint8_t>(CheckedJson::IntOr(mail["MaxTimeLength"]));
    }
    for (const FlagByte& f : kFlagBytes)
        if (in[f.key].isBool()) out->*f.field = CheckedJson::BoolOr(in[f.key]) ? 1 : 0;

    const JsonValue& tour = in["MonitorTour"];
    if (tourArrayLike(tour)) {
        const JsonValue& first = tour[0u];
        if (first["Enable"].isBool())
            out->dwLinkFlags = CheckedJson::BoolOr(first["Enable"]) ? out->dwLinkFlags | QX_LINK_TOUR : out->dwLinkFlags & ~QX_LINK_TOUR;
        memset(out->byTourChannels, 0, sizeof out->byTourChannels);
        markChannels(first["Channels"], out->byTourChannels, kChannels);
    }
}

void CReqConfigProtocolFix::Packet_EventHandler_Binary(DuzADE::Json::Value& handler, QX_MSG_HANDLE_EX* in)
{
    if (!in) return;
    for (const FlagBit& f : kFlagBits) handler[f.key] = (in->dwLinkFlags & f.bit) != 0;
    packChannels(handler, "RecordChannels", in->byRecordChannels);
    packChannels(handler, "AlarmOutChannels", in->byAlarmOutChannels);
    packChannels(handler, "SnapshotChannels", in->bySnapshotChannels);
    handler["RecordLatch"] = static_cast<int32_t>(in->dwRecordLatch);
    handler["AlarmOutLatch"] = static_cast<int32_t>(in->dwAlarmOutLatch);
    handler["Dejitter"] = static_cast<int32_t>(in->dwDejitter);
    handler["SnapshotPeriod"] = in->bySnapshotPeriod;

    JsonValue links(::Json::arrayValue);
    std::string type;
    for (int channel = 0; channel < kChannels; ++channel) {
        const QX_PTZ_LINK& link = in->stPtzLink[channel];
        if (link.iType == 0) continue;
        // A type the table has no name for goes out under the previous link's name.
        if (link.iType >= 1 && link.iType <= 3) type = kLinkTypes[link.iType];
        JsonValue entry(::Json::arrayValue);
        entry.append(type);
        entry.append(link.iValue);
        entry.append(0);
        entry.append(0);
        entry.append(channel);
        links.append(entry);
    }
    if (links.size() > 0) handler["PtzLink"] = links;

    JsonValue& mail = handler["MailDetail"];
    if (in->byMailAttachmentType <= 1) mail["AttachmentType"] = in->byMailAttachmentType == 1 ? "video" : "picture";
    mail["MaxSize"] = in->byMailMaxSizeKB * 1024;
    mail["MaxTimeLength"] = in->byMailMaxTimeLength;
    for (const FlagByte& f : kFlagBytes) handler[f.key] = in->*f.field == 1;

    JsonValue& first = handler["MonitorTour"][0u];
    first["Enable"] = (in->dwLinkFlags & QX_LINK_TOUR) != 0;
    packChannels(first, "Channels", in->byTourChannels);
}

void CReqConfigProtocolFix::Parse_EventHandler_F5(const DuzADE::Json::Value& handler, DuzADE::Json::Value& f5)
{
    f5["TimeSection"] = handler["TimeSection"];
    for (const auto& flag : kF5Flags) f5[flag[0]] = jsonread::truthy(handler[flag[1]]) ? 1 : 0;
    markF5(f5["Record"], handler["RecordChannels"]);
    markF5(f5["AlarmOut"], handler["AlarmOutChannels"]);
    markF5(f5["Snapshot"], handler["SnapshotChannels"]);
    for (const char* key : kCarried) f5[key] = handler[key];
    f5["EventLatch"] = CheckedJson::IntOr(handler["Dejitter"]);

    JsonValue& f5Links = f5["PtzLink"];
    if (f5Links.isArray()) {
        const int length = static_cast<int>(f5Links.size());
        for (int j = 0; j < length; ++j) {
            JsonValue none(::Json::objectValue);
            none["Type"] = "None";
            none["Value"] = 0;
            f5Links[j] = none;
        }
        const JsonValue& links = handler["PtzLink"];
        LinkCursor cursor;
        for (::Json::ArrayIndex i = 0; links.isArray() && i < links.size(); ++i) {
            const JsonValue& link = links[i];
            if (!link.isArray() || link.size() < 5) continue;
            cursor.take(link);
            if (cursor.channel < 0 || cursor.channel >= length) continue;
            f5Links[cursor.channel]["Type"] = cursor.type;
            f5Links[cursor.channel]["Value"] = cursor.value;
        }
    }

    const JsonValue& tour = handler["MonitorTour"];
    if (tourArrayLike(tour)) {
        const JsonValue& first = tour[0u];
        f5["TourEn"] = jsonread::truthy(first["Enable"]) ? 1 : 0;
        markF5(f5["Tour"], first["Channels"]);
    }
}

void CReqConfigProtocolFix::Packet_EventHandler_F5(DuzADE::Json::Value& handler, const DuzADE::Json::Value& f5)
{
    handler["TimeSection"] = f5["TimeSection"];
    for (const auto& flag : kF5Flags) handler[flag[1]] = CheckedJson::IntOr(f5[flag[0]]) == 1;
    const char* const kListed[][2] = {{"Record", "RecordChannels"}, {"AlarmOut", "AlarmOutChannels"}};
    for (const auto& list : kListed) {
        const JsonValue& array = f5[list[0]];
        if (!array.isArray() || array.size() == 0) continue;
        handler[list[1]] = JsonValue(::Json::arrayValue);
        appendF5(handler, list[1], array);
    }
    // Snapshot channels appear only when one of them is on.
    appendF5(handler, "SnapshotChannels", f5["Snapshot"]);
    for (const char* key : kCarried) handler[key] = f5[key];
    handler["Dejitter"] = CheckedJson::IntOr(f5["EventLatch"]);

    const JsonValue& f5Links = f5["PtzLink"];
    for (::Json::ArrayIndex k = 0; f5Links.isArray() && k < f5Links.size(); ++k) {
        const JsonValue& type = f5Links[k]["Type"];
        if (!type.isString()) continue;
        JsonValue& link = handler["PtzLink"][k];
        link = JsonValue(::Json::arrayValue);
        link.append(CheckedJson::TextOr(type));
        if (CheckedJson::TextOr(type) == "None") {
            link.append(0);
            continue;
        }
        const JsonValue& value = f5Links[k]["Value"];
        if (isInteger(value)) link[1u] = value;
        link[2u] = 0;
        link[3u] = 0;
        link[4u] = k;
    }

    JsonValue& first = handler["MonitorTour"][0u];
    first["Enable"] = CheckedJson::IntOr(f5["TourEn"]) == 1;
    appendF5(first, "Channels", f5["Tour"]);
}

void CReqConfigProtocolFix::Binary_HandleExToHandle(const QX_MSG_HANDLE_EX& from, QX_MSG_HANDLE& to)
{
    copyShared(from, to);
}

void CReqConfigProtocolFix::Binary_HandleToHandleEx(const QX_MSG_HANDLE& from, QX_MSG_HANDLE_EX& to)
{
    copyShared(from, to);
}
