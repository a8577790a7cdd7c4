// The rain-brush requests and the control module's builders of control
// types 428 to 430.
#include "control/RainBrush.h"

#include <cstddef>
#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "control/DevControl.h"
#include "manager/Manager.h"
#include "rpc/ReqPublicParam.h"

namespace {

// Copies `member` when both sizes reach past its end.
template <class T, class Field>
void copyField(const T& source, T& target, Field T::*member)
{
    const size_t end = static_cast<size_t>(reinterpret_cast<const char*>(&(source.*member)) -
                                           reinterpret_cast<const char*>(&source)) +
                       sizeof(Field);
    if (source.dwSize >= end && target.dwSize >= end) target.*member = source.*member;
}

template <class T>
bool skipped(const T* source, const T* target)
{
    return !source || !target || source->dwSize == 0 || target->dwSize == 0;
}

// The builders' common road: checks, the current-version copy, one call.
template <class Request, class In>
int rainBrush(CManager& manager, long login, const In* in, int waitMs)
{
    if (!login) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!in || in->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    In local{};
    local.dwSize = sizeof local;
    Request::InterfaceParamConvert(in, &local);
    Request request;
    request.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind), &local);
    return manager.JsonRpcCall(reinterpret_cast<afk_device_s*>(login), &request, waitMs, nullptr, 0, nullptr, 0);
}

} // namespace

void CReqRainBrushMoveOnce::SetRequestInfo(const tagReqPublicParam& param, const tagNET_CTRL_RAINBRUSH_MOVEONCE* in)
{
    IREQ::SetRequestInfo(param);
    m_pIn = in;
}

bool CReqRainBrushMoveOnce::OnSerialize(DuzADE::Json::Value& root)
{
    if (m_pIn) root["params"]["channel"] = m_pIn->nChannel;
    return true;
}

void CReqRainBrushMoveOnce::InterfaceParamConvert(const tagNET_CTRL_RAINBRUSH_MOVEONCE* source,
                                                  tagNET_CTRL_RAINBRUSH_MOVEONCE* target)
{
    if (skipped(source, target)) return;
    copyField(*source, *target, &tagNET_CTRL_RAINBRUSH_MOVEONCE::nChannel);
}

void CReqRainBrushMoveContinuously::SetRequestInfo(const tagReqPublicParam& param,
                                                   const tagNET_CTRL_RAINBRUSH_MOVECONTINUOUSLY* in)
{
    IREQ::SetRequestInfo(param);
    m_pIn = in;
}

bool CReqRainBrushMoveContinuously::OnSerialize(DuzADE::Json::Value& root)
{
    if (!m_pIn) return false;
    root["params"]["channel"] = m_pIn->nChannel;
    root["params"]["interval"] = m_pIn->nInterval;
    return true;
}

void CReqRainBrushMoveContinuously::InterfaceParamConvert(const tagNET_CTRL_RAINBRUSH_MOVECONTINUOUSLY* source,
                                                          tagNET_CTRL_RAINBRUSH_MOVECONTINUOUSLY* target)
{
    if (skipped(source, target)) return;
    copyField(*source, *target, &tagNET_CTRL_RAINBRUSH_MOVECONTINUOUSLY::nChannel);
    copyField(*source, *target, &tagNET_CTRL_RAINBRUSH_MOVECONTINUOUSLY::nInterval);
}

void CReqRainBrushStopMove::SetRequestInfo(const tagReqPublicParam& param, const tagNET_CTRL_RAINBRUSH_STOPMOVE* in)
{
    IREQ::SetRequestInfo(param);
    m_pIn = in;
}

bool CReqRainBrushStopMove::OnSerialize(DuzADE::Json::Value& root)
{
    if (m_pIn) root["params"]["channel"] = m_pIn->nChannel;
    return true;
}

void CReqRainBrushStopMove::InterfaceParamConvert(const tagNET_CTRL_RAINBRUSH_STOPMOVE* source,
                                                  tagNET_CTRL_RAINBRUSH_STOPMOVE* target)
{
    if (skipped(source, target)) return;
    copyField(*source, *target, &tagNET_CTRL_RAINBRUSH_STOPMOVE::nChannel);
}

int CDevControl::RainBrushMoveOnce(long lLoginID, const tagNET_CTRL_RAINBRUSH_MOVEONCE* pIn, int nWaitTime)
{
    return rainBrush<CReqRainBrushMoveOnce>(*m_pManager, lLoginID, pIn, nWaitTime);
}

int CDevControl::RainBrushMoveContinuously(long lLoginID, const tagNET_CTRL_RAINBRUSH_MOVECONTINUOUSLY* pIn,
                                           int nWaitTime)
{
    return rainBrush<CReqRainBrushMoveContinuously>(*m_pManager, lLoginID, pIn, nWaitTime);
}

int CDevControl::RainBrushStopMove(long lLoginID, const tagNET_CTRL_RAINBRUSH_STOPMOVE* pIn, int nWaitTime)
{
    return rainBrush<CReqRainBrushStopMove>(*m_pManager, lLoginID, pIn, nWaitTime);
}
