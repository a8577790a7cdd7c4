// The parsers several event records share: the event's linkage settings
// ("EventHandler"), the trigger mode of arming changes, and the word tables.
#include <cstring>

#include "EventDecoding.h"
#include "EventTextTables.h"
#include "events/ReqListenEvent.h"
#include "rpc/LegacyEventHandler.h"
#include "CheckedJson.h"

namespace eventstream {

const char* const strActionType[5] = {"", "Inside", "Cross", "Appear", "Disappear"};
const char* const s_arDetectType[16] = {"Loss", "Cover", "Frozen", "Light", "Dark", "SceneChange",
                                        "Striation", "Noise", "Unbalance", "Blur", "Contrast", "Motion",
                                        "Filckering", "Color", "UnFocus", "OverExposure"};
const char* const aAlarmType[5] = {"Fire", "Duress", "Robber", "Medical", "Emergency"};
const char* const aModeType[2] = {"Keyboard", "WirelessControl"};
const char* const kModuleBusTypes[3] = {"M-BUS", "RS-485", "CAN"};
const char* const kTriggerModes[4] = {"", "Net", "Keyboard", "RemoteControl"};

} // namespace eventstream

namespace {

using CheckedJson::Present;
using eventstream::JValue;

// A boolean key sets or clears its bit; any other value leaves it.
void flag(const JValue& handler, const char* key, uint32_t bit, uint32_t& flags)
{
    const JValue& value = CheckedJson::Member(handler, key);
    if (!value.isBool()) return;
    flags = CheckedJson::BoolOr(value) ? flags | bit : flags & ~bit;
}

void enable(const JValue& handler, const char* key, uint8_t& field)
{
    const JValue& value = CheckedJson::Member(handler, key);
    if (value.isBool()) field = CheckedJson::BoolOr(value) ? 1 : 0;
}

// The listed channel numbers below `capacity` marked 1, the rest cleared.
template <size_t N>
void channels(const JValue& list, uint8_t (&field)[N], int capacity)
{
    memset(field, 0, N);
    if (list.isNull() || !list.isArray()) return;
    for (unsigned i = 0; i < list.size(); ++i) {
        const int n = CheckedJson::IntOr(list[i]);
        if (n >= 0 && n < capacity) field[n] = 1;
    }
}

void ptzLinks(const JValue& links, QX_MSG_HANDLE_EX& out)
{
    static const char* const kTypes[] = {"None", "Preset", "Tour", "Pattern"};
    memset(out.stPtzLink, 0, sizeof out.stPtzLink);
    if (!links.isArray()) return;
    // A position of the wrong kind keeps what the element before it gave.
    std::string type;
    int value = 0;
    int channel = 0;
    for (unsigned i = 0; i < links.size(); ++i) {
        const JValue& link = links[i];
        if (link[0u].isString()) type = CheckedJson::TextOr(link[0u]);
        if (link[1u].isIntegral()) value = CheckedJson::IntOr(link[1u]);
        if (link[4u].isIntegral()) channel = CheckedJson::IntOr(link[4u]);
        if (channel < 0 || channel > 31) continue;
        out.stPtzLink[channel].iType = eventstream::lookUp(kTypes, type, nametable::Case::Exact);
        out.stPtzLink[channel].iValue = value;
    }
}

void mailDetail(const JValue& mail, QX_MSG_HANDLE_EX& out)
{
    if (mail.isNull()) return;
    const JValue& attachment = CheckedJson::Member(mail, "AttachmentType");
    if (strcasecmp(CheckedJson::TextPtr(attachment), "video") == 0) out.byMailAttachmentType = 1;
    else if (strcasecmp(CheckedJson::TextPtr(attachment), "picture") == 0) out.byMailAttachmentType = 0;
    if (Present(mail, "MaxSize")) out.byMailMaxSizeKB = static_cast<uint8_t>(eventstream::i32(mail, "MaxSize") / 1024);
    if (Present(mail, "MaxTimeLength"))
        out.byMailMaxTimeLength = static_cast<uint8_t>(eventstream::i32(mail, "MaxTimeLength"));
}

} // namespace

int CReqListenEvent::Parse_EventHandler(const DuzADE::Json::Value& handler, QX_MSG_HANDLE_EX* out)
{
    if (!out) return -1;
    using eventstream::i32;
    uint32_t& flags = out->dwLinkFlags;
    flag(handler, "RecordEnable", QX_LINK_RECORD, flags);
    channels(CheckedJson::Member(handler, "RecordChannels"), out->byRecordChannels, 32);
    if (Present(handler, "RecordLatch")) out->dwRecordLatch = static_cast<uint32_t>(i32(handler, "RecordLatch"));
    if (Present(handler, "Dejitter")) out->dwDejitter = static_cast<uint32_t>(i32(handler, "Dejitter"));
    flag(handler, "AlarmOutEnable", QX_LINK_ALARMOUT, flags);
    channels(CheckedJson::Member(handler, "AlarmOutChannels"), out->byAlarmOutChannels, 32);
    if (Present(handler, "AlarmOutLatch")) out->dwAlarmOutLatch = static_cast<uint32_t>(i32(handler, "AlarmOutLatch"));
    flag(handler, "PtzLinkEnable", QX_LINK_PTZ, flags);
    ptzLinks(CheckedJson::Member(handler, "PtzLink"), *out);
    flag(handler, "SnapshotEnable", QX_LINK_SNAPSHOT, flags);
    channels(CheckedJson::Member(handler, "SnapshotChannels"), out->bySnapshotChannels, 16);
    if (Present(handler, "SnapshotPeriod")) out->bySnapshotPeriod = static_cast<uint8_t>(i32(handler, "SnapshotPeriod"));
    flag(handler, "TipEnable", QX_LINK_TIP, flags);
    flag(handler, "MailEnable", QX_LINK_MAIL, flags);
    mailDetail(CheckedJson::Member(handler, "MailDetail"), *out);
    enable(handler, "MessageEnable", out->byMessageEnable);
    flag(handler, "BeepEnable", QX_LINK_BEEP, flags);
    flag(handler, "VoiceEnable", QX_LINK_VOICE, flags);
    enable(handler, "LogEnable", out->byLogEnable);
    enable(handler, "MMSEnable", out->byMmsEnable);
    const JValue& tours = CheckedJson::Member(handler, "MonitorTour");
    if (tours.isArray()) {
        flag(tours[0u], "Enable", QX_LINK_TOUR, flags);
        channels(CheckedJson::Member(tours[0u], "Channels"), out->byTourChannels, 32);
    }
    enable(handler, "MatrixEnable", out->byMatrixEnable);
    return -1;
}

int CReqListenEvent::ParseTriggerMode(const DuzADE::Json::Value& data)
{
    return eventstream::lookUp(eventstream::kTriggerModes, eventstream::word(data, "TriggerMode", 63),
                               nametable::Case::Ignore);
}
