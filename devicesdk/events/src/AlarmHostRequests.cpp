/*
 * Translates alarm-host calls between caller records and JSON: OnSerialize writes the request's
 * "params" from the record, and OnDeserialize checks the reply and stores its values. Most classes
 * write straight through a pointer the caller supplied, so that target must stay alive until the
 * reply has been decoded; CReqGetAlarmInChannels keeps its own list instead. List replies share
 * one convention: the caller states a capacity, at most that many entries are stored, and the
 * returned total may be larger, which tells the caller that its array was too short.
 */
#include "events/AlarmHostRequests.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <strings.h>

#include "Jsoncpp/DuzADEJson.h"
#include "events/EventManagerRequests.h"
#include "rpc/JsonRead.h"
#include "rpc/PackedCopy.h"

using DuzADE::Json::Value;

namespace {

// The position in the table is the numeric mode, in both directions: 1 is "Bypass", 3 is
// "Isolated". Entry 0 only keeps the numbering and is neither sent nor matched.
const char* const kBypassModes[] = {"", "Bypass", "Normal", "Isolated"};
// Indexed by emType, 0 to 5, so the order is part of the interface.
const char* const kChannelKinds[] = {"All", "AlarmIn", "AlarmOut", "AlarmBell", "ExAlarmIn", "ExAlarmOut"};

// True only when the reply has a "result" member and its value counts as true; a missing member is
// a failure.
bool resultTrue(const Value& root)
{
    const Value& result = root["result"];
    return !result.isNull() && jsonread::truthy(result);
}

// Turns a mode word into its number, ignoring case, so "isolated" gives 3. An unknown word gives
// 0.
int bypassMode(const Value& text)
{
    const std::string word = CheckedJson::StringOrBoolText(text);
    for (int i = 1; i <= 3; ++i)
        if (strcasecmp(word.c_str(), kBypassModes[i]) == 0) return i;
    return 0;
}

// Appends the channel numbers to out. A null pointer or a count of zero or less adds nothing, so
// callers make out an array beforehand to send an empty list rather than null.
void channelList(Value& out, int count, const int* channels)
{
    for (int i = 0; channels && i < count; ++i) out.append(channels[i]);
}

// The device's total, and the first entries up to the caller's capacity.
template <class Store>
void readList(const Value& list, int capacity, int& total, Store store)
{
    // A missing or wrongly typed list leaves total as the caller set it, not at 0.
    if (!list.isArray()) return;
    total = static_cast<int>(list.size());
    // With 5 elements and a capacity of 3, total becomes 5 and the entries 0 to 2 are stored.
    const int stored = std::min(total, capacity);
    for (int i = 0; i < stored; ++i) store(i, list[static_cast<Value::ArrayIndex>(i)]);
}

// Copies a JSON text into a fixed field that always ends in a zero byte: a 40-byte name in a
// 32-byte field keeps its first 31 bytes. The size must be at least 1, since size - 1 would wrap
// at 0. The cut is by bytes and may split a multi-byte character.
void text(char* out, size_t size, const Value& value)
{
    const std::string word = CheckedJson::StringOrBoolText(value);
    memset(out, 0, size);
    memcpy(out, word.data(), std::min(word.size(), size - 1));
}

} // namespace

bool CReqExAlarmChannels::OnDeserialize(const Value& root)
{
    const Value& params = root["params"];
    // One of the two lists is enough; a reply with neither is rejected before the record is
    // touched.
    if (!resultTrue(root) || (!CheckedJson::Has(params, "in") && !CheckedJson::Has(params, "out"))) return false;
    auto side = [&](const char* name, int capacity, int& total, tagNET_EXALARMCHANNELS_INFO* entries) {
        // Without an array nothing is stored, but the total is still reported, so a caller can ask
        // for the size first.
        if (!entries) capacity = 0;
        readList(params[name], capacity, total, [&](int i, const Value& element) {
            tagNET_EXALARMCHANNELS_INFO& entry = entries[i];
            // A null element keeps its place, marked by -1 and the name "NULL", so that later
            // entries stay at the device's index.
            if (element.isNull()) {
                entry.nExAlarmBoxNum = -1;
                entry.nChannelID = -1;
                text(entry.szChlName, sizeof entry.szChlName, Value("NULL"));
                return;
            }
            entry.nExAlarmBoxNum = CheckedJson::IntOr(element["ExAlarmBox"]);
            entry.nChannelID = CheckedJson::IntOr(element["Channel"]);
            text(entry.szChlName, sizeof entry.szChlName, element["Name"]);
        });
    };
    tagNET_EXALARMCHANNELS& r = *m_pRecord;
    side("in", r.nExAlarmInCount, r.nRetExAlarmInNum, r.pstuExAlarmInInfo);
    side("out", r.nExAlarmOutCount, r.nRetExAlarmOutNum, r.pstuExAlarmOutInfo);
    return true;
}

bool CReqAlarmGetBypassMode::OnSerialize(Value& root)
{
    Value& channels = root["params"]["channels"];
    // Both members are created as arrays even when one side has no channels, so the device sees []
    // there.
    channels["Local"] = Value(::Json::arrayValue);
    channels["Extended"] = Value(::Json::arrayValue);
    channelList(channels["Local"], m_pRecord->nLocalCount, m_pRecord->pnLocal);
    channelList(channels["Extended"], m_pRecord->nExtendedCount, m_pRecord->pnExtended);
    return true;
}

// The reply carries modes without channel numbers, so the i-th mode belongs to the i-th channel of
// the request. The record's channel lists must therefore not change between request and reply.
bool CReqAlarmGetBypassMode::OnDeserialize(const Value& root)
{
    const Value& modes = root["params"]["modes"];
    if (!resultTrue(root) || modes.isNull()) return false;
    auto side = [&](const char* name, int count, const int* channels, int* out) {
        const Value& list = modes[name];
        if (!list.isArray() || !out) return;
        // The count of requested channels bounds the writes, not the length of the reply: for 3
        // channels and 2 modes the third output becomes 0, and surplus modes are ignored.
        for (int i = 0; channels && i < count; ++i)
            out[i] = static_cast<Value::ArrayIndex>(i) < list.size() ? bypassMode(list[static_cast<Value::ArrayIndex>(i)]) : 0;
    };
    side("Local", m_pRecord->nLocalCount, m_pRecord->pnLocal, m_pRecord->pemLocalMode);
    side("Extended", m_pRecord->nExtendedCount, m_pRecord->pnExtended, m_pRecord->pemExtendedMode);
    return true;
}

bool CReqAlarmSetBypassMode::OnSerialize(Value& root)
{
    // Refuses a mode outside 1 to 3, which also keeps the table index below in range.
    if (m_pRecord->emMode < 1 || m_pRecord->emMode > 3) return false;
    Value& params = root["params"];
    params["pwd"] = PasswordProof(m_pRecord->szDevPwd);
    params["mode"] = kBypassModes[m_pRecord->emMode];
    Value& channels = params["channels"];
    channels["Local"] = Value(::Json::arrayValue);
    channels["Extended"] = Value(::Json::arrayValue);
    channelList(channels["Local"], m_pRecord->nLocalCount, m_pRecord->pnLocal);
    channelList(channels["Extended"], m_pRecord->nExtendedCount, m_pRecord->pnExtended);
    return true;
}

bool CReqAlarmSetBypassMode::OnDeserialize(const Value& root) { return !root["result"].isNull(); }

bool CReqAlarmGetChannelsState::OnSerialize(Value& root)
{
    // The check guards the index into kChannelKinds; 0, "All", is a valid kind here.
    if (m_pRecord->emType < 0 || m_pRecord->emType > 5) return false;
    root["params"]["condition"]["Type"] = kChannelKinds[m_pRecord->emType];
    return true;
}

bool CReqAlarmGetChannelsState::OnDeserialize(const Value& root)
{
    const Value& states = root["params"]["states"];
    if (!resultTrue(root) || states.isNull()) return false;
    tagNET_CLIENT_ALARM_CHANNELS_STATE& r = *m_pRecord;
    auto plain = [&](const char* name, int capacity, int& total, int* out) {
        readList(states[name], out ? capacity : 0, total, [&](int i, const Value& v) { out[i] = jsonread::truthy(v) ? 1 : 0; });
    };
    plain("In", r.nAlarmInCount, r.nAlarmInRetCount, r.pbAlarmInState);
    plain("Out", r.nAlarmOutCount, r.nAlarmOutRetCount, r.pbAlarmOutState);
    plain("Bell", r.nAlarmBellCount, r.nAlarmBellRetCount, r.pbAlarmBellState);
    // Extension boxes skip their absent channels and say where each state stood.
    auto boxes = [&](const char* name, int capacity, int& total, int* out, int* where) {
        const Value& list = states[name];
        if (!list.isArray()) return;
        total = static_cast<int>(list.size());
        int stored = 0;
        for (Value::ArrayIndex i = 0; i < list.size(); ++i) {
            // Absent channels are taken off the total before the capacity test, so the total stays
            // right once the arrays are full. For [null, true, null, false] the total is 2, the
            // states are 1 and 0, and the positions are 1 and 3; with a capacity of 1 the total is
            // still 2.
            if (list[i].isNull()) {
                --total;
                continue;
            }
            if (stored >= capacity || !out || !where) continue;
            out[stored] = jsonread::truthy(list[i]) ? 1 : 0;
            where[stored++] = static_cast<int>(i);
        }
    };
    boxes("ExIn", r.nExAlarmInCount, r.nExAlarmInRetCount, r.pbExAlarmInState, r.pnExAlarmInDestionation);
    boxes("ExOut", r.nExAlarmOutCount, r.nExAlarmOutRetCount, r.pbExAlarmOutState, r.pnExAlarmOutDestionation);
    return true;
}

NET_TIME CReqAlarmGetActivateDefenceArea::GetNetTimeByUTCTime(long seconds)
{
    NET_TIME out{};
    // Smaller values, 0 among them, give an all-zero time, so the subtraction below cannot go
    // negative.
    if (seconds < 28800) return out;
    const time_t at = static_cast<time_t>(seconds - 28800);
    struct tm local {};
    // The fields come out in the time zone of the running process, so the same input can give
    // different hours on differently configured hosts.
    if (!localtime_r(&at, &local)) return out;
    // The C library counts years from 1900 and months from 0: tm_year 124 with tm_mon 0 becomes
    // year 2024, month 1.
    out.dwYear = static_cast<uint32_t>(local.tm_year + 1900);
    out.dwMonth = static_cast<uint32_t>(local.tm_mon + 1);
    out.dwDay = static_cast<uint32_t>(local.tm_mday);
    out.dwHour = static_cast<uint32_t>(local.tm_hour);
    out.dwMinute = static_cast<uint32_t>(local.tm_min);
    out.dwSecond = static_cast<uint32_t>(local.tm_sec);
    return out;
}

bool CReqAlarmGetActivateDefenceArea::OnDeserialize(const Value& root)
{
    if (!resultTrue(root)) return false;
    const Value& params = root["params"];
    auto side = [&](const char* name, int capacity, int& total, tagNET_ACTIVATEDEFENCEAREA_INFO* entries) {
        // A null array turns the capacity into 0, which leaves just the total. If the reply lacks
        // a list, that side of the record stays unchanged and the call still succeeds.
        readList(params[name], entries ? capacity : 0, total, [&](int i, const Value& element) {
            entries[i].nChannel = CheckedJson::IntOr(element["Channel"]);
            entries[i].stuActivationTime =
                GetNetTimeByUTCTime(static_cast<long>(CheckedJson::UIntOr(element["ActivationTime"])));
        });
    };
    tagNET_ACTIVATEDEFENCEAREA& r = *m_pRecord;
    side("defenceAreas", r.nAlarmInCount, r.nAlarmInRet, r.pstuAlarmInDefenceAreaInfo);
    side("exDefenceAreas", r.nExAlarmInCount, r.nExAlarmInRet, r.pstuExAlarmInDefenceAreaInfo);
    return true;
}

bool CReqAlarmInChannels::OnDeserialize(const Value& root)
{
    const Value& channels = root["params"]["channels"];
    if (!resultTrue(root) || !channels.isArray()) return false;
    // Entries are appended without clearing, so a vector that is used again keeps its earlier
    // content. With a null m_pFound the reply is accepted and nothing is stored.
    for (Value::ArrayIndex i = 0; m_pFound && i < channels.size(); ++i) {
        tagNET_ALARM_CHANNEL_INFO info{};
        info.dwSize = sizeof info;
        info.nSlot = CheckedJson::IntOr(channels[i]["Slot"]);
        info.nChannel = CheckedJson::IntOr(channels[i]["Channel"]);
        text(info.szName, sizeof info.szName, channels[i]["Name"]);
        m_pFound->push_back(info);
    }
    return true;
}

bool CReqGetAlarmInChannels::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    // Cleared only after the result check, so a refused reply leaves the previous list in place,
    // while an accepted one without channels empties it.
    m_lstChannels.clear();
    const Value& channels = root["params"]["channels"];
    for (Value::ArrayIndex i = 0; channels.isArray() && i < channels.size(); ++i) {
        tagNET_ALARM_IN_CHANNEL channel{};
        channel.dwSize = sizeof channel;
        const Value& element = channels[i];
        // A null element still adds an entry, with bValid 0 and zeroed fields, so the list index
        // keeps matching the device's position.
        if (!element.isNull()) {
            channel.bValid = 1;
            channel.nChannel = CheckedJson::IntOr(element["Channel"]);
            text(channel.szDeviceID, sizeof channel.szDeviceID, element["Device"]);
            text(channel.szName, sizeof channel.szName, element["Name"]);
        }
        m_lstChannels.push_back(channel);
    }
    return true;
}

bool CReqGetAlarmInChannels::InterfaceParamConvert(const tagNET_ALARM_IN_CHANNEL* src, tagNET_ALARM_IN_CHANNEL* dst)
{
    using T = tagNET_ALARM_IN_CHANNEL;
    // The copy is given just these members; a field added to the record has to be named here to
    // take part in it.
    return PackedCopy(src, dst, &T::bValid, &T::nChannel, &T::szDeviceID, &T::szName);
}

bool CReqGetDeviceCount::OnSerialize(Value& root)
{
    // Only type 340 is named in the request; for other values the "type" member is left out.
    if (m_nType == 340) root["params"]["type"] = "AlarmKeyboard";
    return true;
}

bool CReqGetDeviceCount::OnDeserialize(const Value& root)
{
    // A null m_pCount is allowed: the reply is accepted and the count dropped.
    if (m_pCount) *m_pCount = CheckedJson::IntOr(root["params"]["count"]);
    return true;
}

bool CReqSubSystemActiveGet::OnDeserialize(const Value& root)
{
    m_pRecord->bActive = jsonread::truthy(root["params"]["active"]) ? 1 : 0;
    return true;
}

bool CReqSubSystemActiveSet::OnSerialize(Value& root)
{
    // The comparison makes a JSON boolean of the integer field; only exactly 1 is sent as true.
    root["params"]["active"] = m_pRecord->bActive == 1;
    return true;
}
