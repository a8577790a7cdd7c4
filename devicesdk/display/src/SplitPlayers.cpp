#include "display/SplitPlayers.h"

#include <cstdio>
#include <cstring>

#include "DisplayJson.h"
#include "Utils/NameTables.h"
#include "configreq/ReqConfigRemote.h"
#include "rpc/VersionedCopy.h"

using display::Value;

namespace {

const char* const kPlayerTypes[] = {"", "fileListPlayer", "filePlayer"};
const char* const kSearchStreams[] = {"", "Main", "Extra1", "Extra2", "Extra3"};
const char* const kPlayerStates[] = {"", "Error", "Reading", "Standby", "Running", "Paused", "Closed"};
const int kMaxSearchEvents = 256;

template <size_t N>
std::string nameOf(const char* const (&table)[N], int value)
{
    return value > 0 && static_cast<size_t>(value) < N ? table[value] : "";
}

using PlayerGetIn = tagNET_IN_SPLIT_GET_PLAYER;
using PlayerGetOut = tagNET_OUT_SPLIT_GET_PLAYER;
const VersionedMember kPlayerGetInMembers[] = {
    VERSIONED_MEMBER(PlayerGetIn, nChannel, false), VERSIONED_MEMBER(PlayerGetIn, pszCompositeID, false),
    VERSIONED_MEMBER(PlayerGetIn, emType, false), VERSIONED_MEMBER(PlayerGetIn, nWindow, false)};
const VersionedMember kPlayerGetOutMembers[] = {VERSIONED_MEMBER(PlayerGetOut, lPlayer, false)};

} // namespace

template <class In>
bool CPlayerOperate<In>::OnSerialize(Value& root)
{
    root["params"] = Value();
    return true;
}

template <class In>
bool CPlayerOperate<In>::OnDeserialize(const Value& root)
{
    return jsonread::truthy(CheckedJson::Member(root, "result"));
}

template <class In, class Out>
bool CPlayerRead<In, Out>::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(CheckedJson::Member(root, "result"))) return false;
    Read(CheckedJson::Member(root, "params"));
    return true;
}

template class CPlayerOperate<tagNET_IN_PLAYER_CLOSE>;
template class CPlayerOperate<tagNET_IN_PLAYER_PAUSE>;
template class CPlayerOperate<tagNET_IN_PLAYER_OPEN>;
template class CPlayerOperate<tagNET_IN_PLAYER_SEEK_TIME>;
template class CPlayerOperate<tagNET_IN_PLAYER_STEP_FRAME>;
template class CPlayerOperate<tagNET_IN_PLAYER_SET_SPEED>;
template class CPlayerOperate<tagNET_IN_PLAYER_SET_VOLUME>;
template class CPlayerOperate<tagNET_IN_PLAYER_GET_PLAYLIST>;
template class CPlayerRead<tagNET_IN_PLAYER_GET_STATE, tagNET_OUT_PLAYER_GET_STATE>;
template class CPlayerRead<tagNET_IN_PLAYER_GET_TIME, tagNET_OUT_PLAYER_GET_TIME>;
template class CPlayerRead<tagNET_IN_PLAYER_GET_SPEED, tagNET_OUT_PLAYER_GET_SPEED>;
template class CPlayerRead<tagNET_IN_PLAYER_GET_VOLUME, tagNET_OUT_PLAYER_GET_VOLUME>;
template class CPlayerRead<tagNET_IN_PLAYER_GET_PLAYLIST, tagNET_OUT_PLAYER_GET_PLAYLIST>;
template class CPlayerRead<tagNET_IN_PLAYER_GET_PLAYLIST_TS, tagNET_OUT_PLAYER_GET_PLAYLIST_TS>;

bool PlayerPauses(const tagNET_IN_PLAYER_PAUSE& in)
{
    return in.bPause == 1;
}

void CReqSplitGetPlayer::SetRequestInfo(const tagReqPublicParam& param, const PlayerGetIn& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

std::string CReqSplitGetPlayer::PlayerTypeTransfEm2Str(int type)
{
    return nameOf(kPlayerTypes, type);
}

void CReqSplitGetPlayer::InterfaceParamConvert(const PlayerGetIn* from, PlayerGetIn* to)
{
    copyVersionedChecked(from, to, kPlayerGetInMembers);
}

void CReqSplitGetPlayer::InterfaceParamConvert(const PlayerGetOut* from, PlayerGetOut* to)
{
    copyVersionedChecked(from, to, kPlayerGetOutMembers);
}

bool CReqSplitGetPlayer::OnSerialize(Value& root)
{
    root["params"]["type"] = PlayerTypeTransfEm2Str(m_stuIn.emType);
    root["params"]["window"] = m_stuIn.nWindow;
    return true;
}

bool CReqSplitGetPlayer::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(CheckedJson::Member(root, "result"))) return false;
    m_stuOut.dwSize = sizeof m_stuOut;
    m_stuOut.lPlayer = static_cast<long>(CheckedJson::UIntOr(CheckedJson::Member(CheckedJson::Member(root, "params"), "player")));
    return true;
}

std::string CReqSplitPlayerOperateOpen::StreamTypeTransfEm2Str(int type)
{
    return nameOf(kSearchStreams, type);
}

bool CReqSplitPlayerOperateOpen::OnSerialize(Value& root)
{
    Value& condition = root["params"]["condition"];
    if (m_stuIn.bRemoteDevice == 1) {
        QXRemoteDevice device;
        CReqCascadeSearch::CopyRemoteDevice(m_stuIn.stuRemoteDevice, device);
        CReqConfigRemoteDevice::PacketRemoteDevice(condition["DeviceInfo"], device);
    } else if (m_stuIn.pszDevice) {
        SetJsonString(condition["Device"], m_stuIn.pszDevice, true);
    } else {
        condition["Device"] = Value();
    }
    const tagNET_PLAYER_OPEN_CONDITION& search = m_stuIn.stuCondition;
    Value& node = condition["SearchCondition"];
    node["Channel"] = search.nChannel;
    display::writeText(node["Device"], search.szDevice);
    JsonTime::pack<NET_TIME>(node["StartTime"], search.stuStartTime);
    JsonTime::pack<NET_TIME>(node["EndTime"], search.stuEndTime);
    node["VideoStream"] = StreamTypeTransfEm2Str(search.emStreamType);
    Value& events = node["Events"];
    events = Value(::Json::arrayValue);
    const int count = search.nEventCount < kMaxSearchEvents ? search.nEventCount : kMaxSearchEvents;
    for (int i = 0; i < count; ++i) {
        char name[128] = {};
        CosIndependent::GetCosIndependentInstance()->AlarmCodeToStr(static_cast<unsigned int>(search.nEvents[i]), name,
                                                                   sizeof name);
        events.append(name);
    }
    return true;
}

bool CReqSplitPlayerOperateSeekTime::OnSerialize(Value& root)
{
    JsonTime::pack<NET_TIME>(root["params"]["time"], m_stuIn.stuTime);
    return true;
}

bool CReqSplitPlayerOperateStepFrame::OnSerialize(Value& root)
{
    root["params"]["forward"] = m_stuIn.bForward != 0;
    return true;
}

bool CReqSplitPlayerOperateSetSpeed::OnSerialize(Value& root)
{
    root["params"]["speed"] = static_cast<double>(m_stuIn.fSpeed);
    return true;
}

bool CReqSplitPlayerOperateSetVolume::OnSerialize(Value& root)
{
    root["params"]["volume"] = m_stuIn.nVolume;
    return true;
}

int CReqSplitPlayerOperateGetState::StateTransfStr2Em(const std::string& state)
{
    for (int i = 1; i < 7; ++i)
        if (state == kPlayerStates[i]) return i;
    return 0;
}

void CReqSplitPlayerOperateGetState::Read(const Value& params)
{
    m_stuOut.emState = StateTransfStr2Em(CheckedJson::StringOrBoolText(CheckedJson::Member(params, "state")));
}

void CReqSplitPlayerOperateGetTime::Read(const Value& params)
{
    JsonTime::parse<NET_TIME>(CheckedJson::Member(params, "time"), m_stuOut.stuTime);
}

void CReqSplitPlayerOperateGetSpeed::Read(const Value& params)
{
    m_stuOut.fSpeed = CheckedJson::FloatOr(CheckedJson::Member(params, "speed"));
}

void CReqSplitPlayerOperateGetVolume::Read(const Value& params)
{
    m_stuOut.nVolume = CheckedJson::IntOr(CheckedJson::Member(params, "volume"));
}

void CReqSplitPlayerOperateGetPlayList::SetRequestInfo(const tagReqPublicParam& param,
                                                       const tagNET_IN_PLAYER_GET_PLAYLIST& in,
                                                       const tagNET_OUT_PLAYER_GET_PLAYLIST& out)
{
    CPlayerRead::SetRequestInfo(param, in);
    m_stuOut = out;
}

int CReqSplitPlayerOperateGetPlayList::ProtocolTransfStr2Em(const std::string& protocol)
{
    if (protocol == "Private") return 100;
    if (protocol == "Onvif") return 2;
    return 148;
}

bool CReqSplitPlayerOperateGetPlayList::OnSerialize(Value& root)
{
    Value& params = root["params"];
    JsonTime::pack<NET_TIME>(params["start"], m_stuIn.stuStartTime);
    JsonTime::pack<NET_TIME>(params["end"], m_stuIn.stuEndTime);
    params["limit"] = m_stuIn.nLimit;
    return true;
}

void CReqSplitPlayerOperateGetPlayList::Read(const Value& params)
{
    const Value& list = CheckedJson::Member(params, "playlist");
    const int size = list.isArray() ? static_cast<int>(list.size()) : 0;
    const int capacity = m_stuOut.pstuItems ? m_stuOut.nMaxCount : 0;
    m_stuOut.nRetCount = size < capacity ? size : (capacity > 0 ? capacity : 0);
    for (int i = 0; i < m_stuOut.nRetCount; ++i) {
        const Value& entry = list[static_cast<Value::ArrayIndex>(i)];
        tagNET_PLAYER_PLAYLIST_ITEM& item = m_stuOut.pstuItems[i];
        if (!CheckedJson::Member(entry, "FilePath").isNull()) display::readText(entry["FilePath"], item.szFilePath);
        if (!CheckedJson::Member(entry, "Url").isNull()) display::readText(entry["Url"], item.szUrl);
        item.emProtocol = ProtocolTransfStr2Em(CheckedJson::StringOrBoolText(CheckedJson::Member(entry, "UrlProtocol")));
        JsonTime::parse<NET_TIME>(CheckedJson::Member(entry, "StartTime"), item.stuStartTime);
        JsonTime::parse<NET_TIME>(CheckedJson::Member(entry, "EndTime"), item.stuEndTime);
    }
}

void CReqSplitPlayerOperateGetPlayListTS::SetRequestInfo(const tagReqPublicParam& param,
                                                         const tagNET_OUT_PLAYER_GET_PLAYLIST_TS& out)
{
    IREQ::SetRequestInfo(param);
    m_stuOut = out;
}

bool CReqSplitPlayerOperateGetPlayListTS::GetJsonTimeSection(const char* text, tagQX_TSECT& section)
{
    if (!text || !*text) return false;
    return sscanf(text, "%d %02d:%02d:%02d-%02d:%02d:%02d", &section.iEnable, &section.iBeginHour, &section.iBeginMin,
                  &section.iBeginSec, &section.iEndHour, &section.iEndMin, &section.iEndSec) == 7;
}

void CReqSplitPlayerOperateGetPlayListTS::Read(const Value& params)
{
    const Value& groups = CheckedJson::Member(params, "timeSection");
    const int size = groups.isArray() ? static_cast<int>(groups.size()) : 0;
    m_stuOut.nCount = size < kMaxPlaylistGroups ? size : kMaxPlaylistGroups;
    for (int a = 0; a < m_stuOut.nCount; ++a) {
        const Value& group = groups[static_cast<Value::ArrayIndex>(a)];
        tagNET_PLAYLIST_TIMESECTION& out = m_stuOut.stuTimeSections[a];
        out.nEvent = static_cast<int>(AlarmTypeToInt(CheckedJson::StringOrBoolText(CheckedJson::Member(group, "Event")).c_str()));
        const Value& sections = CheckedJson::Member(group, "TimeSections");
        const int count = sections.isArray() ? static_cast<int>(sections.size()) : 0;
        out.nRetCount = count < out.nMaxCount ? count : (out.nMaxCount > 0 ? out.nMaxCount : 0);
        if (!out.pstuTimeSections) continue;
        for (int i = 0; i < out.nRetCount; ++i) {
            const Value& section = sections[static_cast<Value::ArrayIndex>(i)];
            const std::string text = CheckedJson::StringOrBoolText(section);
            GetJsonTimeSection(text.c_str(), out.pstuTimeSections[i]);
        }
    }
}
