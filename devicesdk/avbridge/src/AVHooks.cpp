// The draw and decode callbacks: the library calls the bridge's functions
// with the SDK manager object as user value, and they hand the call on to
// the caller's callback kept here.
#include "avbridge/AVDuzADEMgr.h"

#include "manager/Manager.h"

namespace {

void OnDrawCallBack(long a, long b, void* c, void* pUser)
{
    if (!pUser) return;
    const CAVDuzADEMgr::DrawHook hook = g_AVDuzADEMgr.m_drawHook;
    if (hook.callback) hook.callback(a, b, c, hook.user);
}

void OnDecCallBack(long a, long b, void* decodeInfo, void* frameInfo, void* pUser, long)
{
    if (!pUser) return;
    const CAVDuzADEMgr::DecodeHook hook = g_AVDuzADEMgr.m_decodeHook;
    if (hook.callback)
        hook.callback(a, b, static_cast<tagNET_FRAME_DECODE_INFO*>(decodeInfo),
                      static_cast<tagNET_FRAME_INFO_EX*>(frameInfo), hook.user, hook.reserved);
}

} // namespace

void CAVDuzADEMgr::RigisterDrawFun(fDrawCallBack cbDraw, long long dwUser)
{
    if (!m_AVDuzADEAPI.AV_RigisterDrawFun) return;
    m_AVDuzADEAPI.AV_RigisterDrawFun(OnDrawCallBack, &g_Manager);
    m_drawHook = DrawHook{cbDraw, dwUser};
}

int CAVDuzADEMgr::SetDecCallBack(fDecCBFun cbDec, long dwUser, long reserved)
{
    if (!m_AVDuzADEAPI.AV_SetDecCallBack) return 0;
    const int result = m_AVDuzADEAPI.AV_SetDecCallBack(OnDecCallBack, &g_Manager, 0);
    m_decodeHook = DecodeHook{cbDec, dwUser, reserved};
    return result;
}
