#include <cstring>

#include "DisplayJson.h"
#include "display/ReqMatrix.h"
#include "display/SplitPlayers.h"
#include "rpc/VersionedCopy.h"

namespace {

template <class T>
struct Members;

#define MEMBERS(T, ...)                                                                                          \
    template <>                                                                                                    \
    struct Members<T> {                                                                                            \
        static constexpr VersionedMember list[] = {__VA_ARGS__};                                                   \
    }
#define M(T, m) VERSIONED_MEMBER(T, m, false)
MEMBERS(tagNET_IN_PLAYER_CLOSE, M(tagNET_IN_PLAYER_CLOSE, lPlayer));
MEMBERS(tagNET_IN_PLAYER_PAUSE, M(tagNET_IN_PLAYER_PAUSE, lPlayer), M(tagNET_IN_PLAYER_PAUSE, bPause));
MEMBERS(tagNET_IN_PLAYER_SEEK_TIME, M(tagNET_IN_PLAYER_SEEK_TIME, lPlayer), M(tagNET_IN_PLAYER_SEEK_TIME, stuTime));
MEMBERS(tagNET_IN_PLAYER_STEP_FRAME, M(tagNET_IN_PLAYER_STEP_FRAME, lPlayer),
        M(tagNET_IN_PLAYER_STEP_FRAME, bForward));
MEMBERS(tagNET_IN_PLAYER_SET_SPEED, M(tagNET_IN_PLAYER_SET_SPEED, lPlayer), M(tagNET_IN_PLAYER_SET_SPEED, fSpeed));
MEMBERS(tagNET_IN_PLAYER_SET_VOLUME, M(tagNET_IN_PLAYER_SET_VOLUME, lPlayer),
        M(tagNET_IN_PLAYER_SET_VOLUME, nVolume));
MEMBERS(tagNET_IN_PLAYER_GET_PLAYLIST, M(tagNET_IN_PLAYER_GET_PLAYLIST, lPlayer),
        M(tagNET_IN_PLAYER_GET_PLAYLIST, stuStartTime), M(tagNET_IN_PLAYER_GET_PLAYLIST, stuEndTime),
        M(tagNET_IN_PLAYER_GET_PLAYLIST, nLimit));
MEMBERS(tagNET_OUT_PLAYER_GET_STATE, M(tagNET_OUT_PLAYER_GET_STATE, emState));
MEMBERS(tagNET_OUT_PLAYER_GET_TIME, M(tagNET_OUT_PLAYER_GET_TIME, stuTime));
MEMBERS(tagNET_OUT_PLAYER_GET_SPEED, M(tagNET_OUT_PLAYER_GET_SPEED, fSpeed));
MEMBERS(tagNET_OUT_PLAYER_GET_VOLUME, M(tagNET_OUT_PLAYER_GET_VOLUME, nVolume));
MEMBERS(tagNET_OUT_PLAYER_GET_PLAYLIST, M(tagNET_OUT_PLAYER_GET_PLAYLIST, pstuItems),
        M(tagNET_OUT_PLAYER_GET_PLAYLIST, nMaxCount), M(tagNET_OUT_PLAYER_GET_PLAYLIST, nRetCount));
MEMBERS(tagNET_PLAYLIST_TIMESECTION, M(tagNET_PLAYLIST_TIMESECTION, nEvent),
        M(tagNET_PLAYLIST_TIMESECTION, pstuTimeSections), M(tagNET_PLAYLIST_TIMESECTION, nMaxCount),
        M(tagNET_PLAYLIST_TIMESECTION, nRetCount));
MEMBERS(tagNET_PLAYER_OPEN_CONDITION, VERSIONED_MEMBER(tagNET_PLAYER_OPEN_CONDITION, szDevice, true),
        M(tagNET_PLAYER_OPEN_CONDITION, nChannel), M(tagNET_PLAYER_OPEN_CONDITION, stuStartTime),
        M(tagNET_PLAYER_OPEN_CONDITION, stuEndTime), M(tagNET_PLAYER_OPEN_CONDITION, emStreamType),
        M(tagNET_PLAYER_OPEN_CONDITION, nEventCount), M(tagNET_PLAYER_OPEN_CONDITION, nEvents));
MEMBERS(tagNET_IN_PLAYER_OPEN, M(tagNET_IN_PLAYER_OPEN, lPlayer), M(tagNET_IN_PLAYER_OPEN, pszDevice));
#undef M
#undef MEMBERS

template <class T>
void convert(const T* from, T* to)
{
    copyVersionedChecked(from, to, Members<T>::list);
}

// A nested record's own size on one side (0: the current one), or 0 when
// the outer record does not reach its size member or that size cannot hold
// itself.
template <class Outer, class Nested>
size_t nestedSize(const Outer* outer, const Nested* nested)
{
    const size_t at = reinterpret_cast<const char*>(nested) - reinterpret_cast<const char*>(outer);
    if (outer->dwSize < at + sizeof(uint32_t)) return 0;
    if (nested->dwSize && nested->dwSize < sizeof(uint32_t)) return 0;
    return nested->dwSize ? nested->dwSize : sizeof(Nested);
}

} // namespace

template <class In>
void CPlayerOperate<In>::InterfaceParamConvert(const In* from, In* to)
{
    convert(from, to);
}

template <class In, class Out>
void CPlayerRead<In, Out>::InterfaceParamConvert(const Out* from, Out* to)
{
    convert(from, to);
}

template void CPlayerOperate<tagNET_IN_PLAYER_CLOSE>::InterfaceParamConvert(const tagNET_IN_PLAYER_CLOSE*,
                                                                            tagNET_IN_PLAYER_CLOSE*);
template void CPlayerOperate<tagNET_IN_PLAYER_PAUSE>::InterfaceParamConvert(const tagNET_IN_PLAYER_PAUSE*,
                                                                            tagNET_IN_PLAYER_PAUSE*);
template void CPlayerOperate<tagNET_IN_PLAYER_SEEK_TIME>::InterfaceParamConvert(const tagNET_IN_PLAYER_SEEK_TIME*,
                                                                                tagNET_IN_PLAYER_SEEK_TIME*);
template void CPlayerOperate<tagNET_IN_PLAYER_STEP_FRAME>::InterfaceParamConvert(const tagNET_IN_PLAYER_STEP_FRAME*,
                                                                                 tagNET_IN_PLAYER_STEP_FRAME*);
template void CPlayerOperate<tagNET_IN_PLAYER_SET_SPEED>::InterfaceParamConvert(const tagNET_IN_PLAYER_SET_SPEED*,
                                                                                tagNET_IN_PLAYER_SET_SPEED*);
template void CPlayerOperate<tagNET_IN_PLAYER_SET_VOLUME>::InterfaceParamConvert(const tagNET_IN_PLAYER_SET_VOLUME*,
                                                                                 tagNET_IN_PLAYER_SET_VOLUME*);
template void CPlayerOperate<tagNET_IN_PLAYER_GET_PLAYLIST>::InterfaceParamConvert(
    const tagNET_IN_PLAYER_GET_PLAYLIST*, tagNET_IN_PLAYER_GET_PLAYLIST*);
template void CPlayerRead<tagNET_IN_PLAYER_GET_STATE, tagNET_OUT_PLAYER_GET_STATE>::InterfaceParamConvert(
    const tagNET_OUT_PLAYER_GET_STATE*, tagNET_OUT_PLAYER_GET_STATE*);
template void CPlayerRead<tagNET_IN_PLAYER_GET_TIME, tagNET_OUT_PLAYER_GET_TIME>::InterfaceParamConvert(
    const tagNET_OUT_PLAYER_GET_TIME*, tagNET_OUT_PLAYER_GET_TIME*);
template void CPlayerRead<tagNET_IN_PLAYER_GET_SPEED, tagNET_OUT_PLAYER_GET_SPEED>::InterfaceParamConvert(
    const tagNET_OUT_PLAYER_GET_SPEED*, tagNET_OUT_PLAYER_GET_SPEED*);
template void CPlayerRead<tagNET_IN_PLAYER_GET_VOLUME, tagNET_OUT_PLAYER_GET_VOLUME>::InterfaceParamConvert(
    const tagNET_OUT_PLAYER_GET_VOLUME*, tagNET_OUT_PLAYER_GET_VOLUME*);
template void CPlayerRead<tagNET_IN_PLAYER_GET_PLAYLIST, tagNET_OUT_PLAYER_GET_PLAYLIST>::InterfaceParamConvert(
    const tagNET_OUT_PLAYER_GET_PLAYLIST*, tagNET_OUT_PLAYER_GET_PLAYLIST*);

void CReqSplitPlayerOperateOpen::InterfaceParamConvert(const tagNET_PLAYER_OPEN_CONDITION* from,
                                                       tagNET_PLAYER_OPEN_CONDITION* to)
{
    convert(from, to);
}

void CReqSplitPlayerOperateOpen::InterfaceParamConvert(const tagNET_IN_PLAYER_OPEN* from, tagNET_IN_PLAYER_OPEN* to)
{
    if (!from || !to || !from->dwSize || !to->dwSize) return;
    convert(from, to);
    const size_t at = offsetof(tagNET_IN_PLAYER_OPEN, stuCondition);
    const size_t fromCondition = nestedSize(from, &from->stuCondition);
    const size_t toCondition = nestedSize(to, &to->stuCondition);
    if (!fromCondition || !toCondition || from->dwSize < at + fromCondition || to->dwSize < at + toCondition) return;
    tagNET_PLAYER_OPEN_CONDITION condition{};
    memcpy(&condition, &from->stuCondition, fromCondition < sizeof condition ? fromCondition : sizeof condition);
    condition.dwSize = static_cast<uint32_t>(fromCondition);
    tagNET_PLAYER_OPEN_CONDITION into{};
    into.dwSize = static_cast<uint32_t>(toCondition);
    InterfaceParamConvert(&condition, &into);
    memcpy(to->stuCondition.szDevice, into.szDevice,
           (toCondition < sizeof into ? toCondition : sizeof into) - sizeof(uint32_t));

    // The flag and the remote device, moved with each side's search size.
    const auto* src = reinterpret_cast<const char*>(from);
    auto* dst = reinterpret_cast<char*>(to);
    const size_t fromFlag = at + fromCondition, toFlag = at + toCondition;
    if (from->dwSize < fromFlag + sizeof(int) || to->dwSize < toFlag + sizeof(int)) return;
    memcpy(dst + toFlag, src + fromFlag, sizeof(int));
    const size_t gap = offsetof(tagNET_IN_PLAYER_OPEN, stuRemoteDevice) - offsetof(tagNET_IN_PLAYER_OPEN, bRemoteDevice);
    const size_t fromDevice = fromFlag + gap, toDevice = toFlag + gap;
    if (from->dwSize < fromDevice + sizeof(uint32_t) || to->dwSize < toDevice + sizeof(uint32_t)) return;
    tagQX_REMOTE_DEVICE device{}, target{};
    const size_t fromHeld = from->dwSize - fromDevice, toHeld = to->dwSize - toDevice;
    memcpy(&device, src + fromDevice, fromHeld < sizeof device ? fromHeld : sizeof device);
    memcpy(&target, dst + toDevice, toHeld < sizeof target ? toHeld : sizeof target);
    if (!device.dwSize) device.dwSize = sizeof device;
    if (!target.dwSize) target.dwSize = sizeof target;
    if (device.dwSize > fromHeld || target.dwSize > toHeld || device.dwSize < sizeof(uint32_t) ||
        target.dwSize < sizeof(uint32_t))
        return;
    CReqMatrixGetCameraAll::InterfaceParamConvert(&device, &target);
    memcpy(dst + toDevice + sizeof(uint32_t), reinterpret_cast<const char*>(&target) + sizeof(uint32_t),
           (target.dwSize < sizeof target ? target.dwSize : sizeof target) - sizeof(uint32_t));
}

void CReqSplitPlayerOperateGetPlayListTS::InterfaceParamConvert(const tagNET_PLAYLIST_TIMESECTION* from,
                                                                tagNET_PLAYLIST_TIMESECTION* to)
{
    convert(from, to);
}

void CReqSplitPlayerOperateGetPlayListTS::InterfaceParamConvert(const tagNET_OUT_PLAYER_GET_PLAYLIST_TS* from,
                                                                tagNET_OUT_PLAYER_GET_PLAYLIST_TS* to)
{
    const size_t count = offsetof(tagNET_OUT_PLAYER_GET_PLAYLIST_TS, nCount);
    if (!from || !to || from->dwSize < count + sizeof(int) || to->dwSize < count + sizeof(int)) return;
    to->nCount = from->nCount;
    const tagNET_PLAYLIST_TIMESECTION* first = from->stuTimeSections;
    tagNET_PLAYLIST_TIMESECTION* into = to->stuTimeSections;
    const size_t at = offsetof(tagNET_OUT_PLAYER_GET_PLAYLIST_TS, stuTimeSections);
    if (from->dwSize < at + sizeof(uint32_t) || to->dwSize < at + sizeof(uint32_t)) return;
    if (!first->dwSize || !into->dwSize) return;
    if (from->dwSize < at + static_cast<size_t>(first->dwSize) * kMaxPlaylistGroups ||
        to->dwSize < at + static_cast<size_t>(into->dwSize) * kMaxPlaylistGroups)
        return;
    for (int i = 0; i < kMaxPlaylistGroups; ++i) InterfaceParamConvert(display::strided(first, i), display::strided(into, i));
}
