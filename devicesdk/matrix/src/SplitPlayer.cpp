// The split player: one operation of fifteen on a player object the device
// already holds (named by the input's player id), through a constant table.
#include <cstdint>
#include <memory>
#include <new>

#include "MatrixCall.h"
#include "display/SplitPlayers.h"
#include "manager/Manager.h"
#include "matrix/SplitPlayerTypes.h"

using namespace matrixcall;

namespace {

struct PlayerCall {
    CMatrixFunMdl& module;
    CManager& manager;
    long login;
    void* in;
    void* out;
    int waitMs;
};

// The player's low 32 bits address the request.
template <class In>
unsigned int playerOf(const In& in)
{
    return static_cast<unsigned int>(static_cast<uint64_t>(in.lPlayer) & 0xFFFFFFFFu);
}

template <class Request, class In>
int exchange(const PlayerCall& call, Request& request, const In& in)
{
    if (!call.module.IsMethodSupported(call.login, request.GetMethod().c_str(), call.waitMs))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    request.SetRequestInfo(GetReqPublicParam(call.login, playerOf(in), kJsonRpcChannelKind), in);
    return call.manager.JsonRpcCall(deviceOf(call.login), &request, call.waitMs, nullptr, 0, nullptr, 0);
}

template <class In>
bool usable(const void* record)
{
    return record && static_cast<const In*>(record)->dwSize != 0;
}

template <class Request, class In>
int operate(const PlayerCall& call)
{
    if (!usable<In>(call.in)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    In in{};
    in.dwSize = sizeof in;
    Request::InterfaceParamConvert(static_cast<const In*>(call.in), &in);
    Request request;
    return exchange(call, request, in);
}

int pause(const PlayerCall& call)
{
    using In = tagNET_IN_PLAYER_PAUSE;
    if (!usable<In>(call.in)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    In in{};
    in.dwSize = sizeof in;
    CReqSplitPlayerOperatePause::InterfaceParamConvert(static_cast<const In*>(call.in), &in);
    CReqSplitPlayerOperatePause paused;
    CReqSplitPlayerOperateResume resumed;
    return PlayerPauses(in) ? exchange(call, paused, in) : exchange(call, resumed, in);
}

template <class Request, class In, class Out>
int read(const PlayerCall& call)
{
    if (!usable<In>(call.in) || !usable<Out>(call.out)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    In in{};
    in.dwSize = sizeof in;
    Request::InterfaceParamConvert(static_cast<const In*>(call.in), &in);
    Request request;
    const int result = exchange(call, request, in);
    if (result >= 0) Request::InterfaceParamConvert(&request.GetResult(), static_cast<Out*>(call.out));
    return result;
}

int playlist(const PlayerCall& call)
{
    using Request = CReqSplitPlayerOperateGetPlayList;
    using In = tagNET_IN_PLAYER_GET_PLAYLIST;
    using Out = tagNET_OUT_PLAYER_GET_PLAYLIST;
    if (!usable<In>(call.in) || !usable<Out>(call.out)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    In in{};
    in.dwSize = sizeof in;
    Request::InterfaceParamConvert(static_cast<const In*>(call.in), &in);
    // The caller's array and capacity ride with the request, which fills them.
    Out out{};
    out.dwSize = sizeof out;
    Request::InterfaceParamConvert(static_cast<const Out*>(call.out), &out);
    Request request;
    if (!call.module.IsMethodSupported(call.login, request.GetMethod().c_str(), call.waitMs))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    request.SetRequestInfo(GetReqPublicParam(call.login, playerOf(in), kJsonRpcChannelKind), in, out);
    const int result = call.manager.JsonRpcCall(deviceOf(call.login), &request, call.waitMs, nullptr, 0, nullptr, 0);
    if (result >= 0) Request::InterfaceParamConvert(&request.GetResult(), static_cast<Out*>(call.out));
    return result;
}

int timeSections(const PlayerCall& call)
{
    using Request = CReqSplitPlayerOperateGetPlayListTS;
    using In = tagNET_IN_PLAYER_GET_PLAYLIST_TS;
    using Out = tagNET_OUT_PLAYER_GET_PLAYLIST_TS;
    if (!usable<In>(call.in) || !usable<Out>(call.out)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    In in{};
    in.dwSize = sizeof in;
    CPlayerOperate<In>::InterfaceParamConvert(static_cast<const In*>(call.in), &in);
    std::unique_ptr<Out> out(new (std::nothrow) Out());
    if (!out) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    out->dwSize = sizeof *out;
    for (auto& section : out->stuTimeSections) section.dwSize = sizeof section;
    Request::InterfaceParamConvert(static_cast<const Out*>(call.out), out.get());
    Request request;
    if (!call.module.IsMethodSupported(call.login, request.GetMethod().c_str(), call.waitMs))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    request.SetRequestInfo(GetReqPublicParam(call.login, playerOf(in), kJsonRpcChannelKind), *out);
    const int result = call.manager.JsonRpcCall(deviceOf(call.login), &request, call.waitMs, nullptr, 0, nullptr, 0);
    if (result >= 0) Request::InterfaceParamConvert(&request.GetResult(), static_cast<Out*>(call.out));
    return result;
}

using Operation = int (*)(const PlayerCall&);

const Operation kPlayerOperations[] = {
    operate<CReqSplitPlayerOperateOpen, tagNET_IN_PLAYER_OPEN>,
    operate<CReqSplitPlayerOperateClose, tagNET_IN_PLAYER_CLOSE>,
    operate<CReqSplitPlayerOperateStart, tagNET_IN_PLAYER_START>,
    operate<CReqSplitPlayerOperateStop, tagNET_IN_PLAYER_STOP>,
    pause,
    operate<CReqSplitPlayerOperateSeekTime, tagNET_IN_PLAYER_SEEK_TIME>,
    operate<CReqSplitPlayerOperateStepFrame, tagNET_IN_PLAYER_STEP_FRAME>,
    read<CReqSplitPlayerOperateGetState, tagNET_IN_PLAYER_GET_STATE, tagNET_OUT_PLAYER_GET_STATE>,
    read<CReqSplitPlayerOperateGetTime, tagNET_IN_PLAYER_GET_TIME, tagNET_OUT_PLAYER_GET_TIME>,
    read<CReqSplitPlayerOperateGetSpeed, tagNET_IN_PLAYER_GET_SPEED, tagNET_OUT_PLAYER_GET_SPEED>,
    operate<CReqSplitPlayerOperateSetSpeed, tagNET_IN_PLAYER_SET_SPEED>,
    read<CReqSplitPlayerOperateGetVolume, tagNET_IN_PLAYER_GET_VOLUME, tagNET_OUT_PLAYER_GET_VOLUME>,
    operate<CReqSplitPlayerOperateSetVolume, tagNET_IN_PLAYER_SET_VOLUME>,
    playlist,
    timeSections,
};

} // namespace

int CMatrixFunMdl::OperateSplitPlayer(long lLoginID, tagNET_PLAYER_OPERATE_TYPE emType, void* pInParam,
                                      void* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const int type = static_cast<int>(emType);
    if (type < 0 || type >= static_cast<int>(sizeof kPlayerOperations / sizeof kPlayerOperations[0]))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    return kPlayerOperations[type](PlayerCall{*this, *m_pManager, lLoginID, pInParam, pOutParam, nWaitTime});
}
