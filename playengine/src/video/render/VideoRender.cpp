/*
 * Spreads decoded pictures over a table of regions, where a region's record holds its window,
 * rectangles, callback and render object. AddWindow fills a record and creates the render object,
 * Render creates one that is still absent and passes the picture on, and DelWindow clears the
 * record. Draw callbacks come back through onVideoDraw, which finds the region from the user
 * pointer. One mutex guards the table and is taken again by the thread that holds it, so it has to
 * be recursive.
 */
#include "VideoRender.h"

#include <cstring>

#include "Logger.h"

namespace qxplay {

namespace {

// A coordinate is odd when its remainder by 2 (sign of the dividend) is not 0.
void Even(int32_t* v)
{
    // Odd values move up by one, also below zero: 5 becomes 6, and -3, whose remainder is -1,
    // becomes -2.
    if (*v % 2 != 0) *v += 1;
}

}  // namespace

__SF_RECT* GetValidRect(__SF_RECT* rect)
{
    // A zeroed rectangle counts as not set and gives null, which the OpenGL output takes as the
    // whole picture. Otherwise the caller's rectangle is changed in place; a second call finds it
    // even and leaves it alone.
    if (rect == nullptr || rect->right == 0 || rect->bottom == 0) return nullptr;
    Even(&rect->left);
    Even(&rect->right);
    Even(&rect->top);
    Even(&rect->bottom);
    return rect;
}

CVideoRender::CVideoRender()
{
    std::memset(m_renderInfo, 0, sizeof m_renderInfo);
}

CVideoRender::~CVideoRender()
{
    Close();
}

int CVideoRender::Open()
{
    return 0;
}

bool CVideoRender::HasRenderObject(int nRegion) const
{
    if (!ValidRegion(nRegion)) return false;
    CSFAutoMutexLock lock(m_mutex);
    return m_renderInfo[nRegion].pRender != nullptr;
}

int CVideoRender::CreateRender(int nRegion)
{
    CSFAutoMutexLock lock(m_mutex);
    MULTI_RENDER_INFO& info = m_renderInfo[nRegion];
    QXPLAY_LOG(5, "CreateRender type is %d", m_nRenderType);
    // The old pointer is overwritten without being freed, so this may run only for a region that
    // has no render object.
    info.pRender = CVideoRenderFactory::CreateRender(m_nRenderType);
    if (info.pRender == nullptr) {
        QXPLAY_LOG(5, "CreateRender CVideoRenderFactory failed.");
        return 0;
    }
    const char* failure = nullptr;
    if (info.pRender->Open() < 0)
        failure = "CreateRender Open failed.";
    else if (info.pRender->AddWindow(info.hWnd) < 0)
        failure = "CreateRender AddWindow failed.";
    // A half-opened object is removed at once, so that a non-null pRender means one whose window
    // was accepted.
    if (failure != nullptr) {
        QXPLAY_LOG(5, "%s", failure);
        info.pRender->Close();
        delete info.pRender;
        info.pRender = nullptr;
        return 0;
    }
    // The render object reports to this class, not to the region's callback directly. The region
    // number travels as the user pointer, so region 2 comes back to onVideoDraw as the pointer
    // value 2.
    if (info.pCallback)
        info.pRender->SetVideoRenderCallback(this, reinterpret_cast<void*>(intptr_t(nRegion)));
    else
        info.pRender->SetVideoRenderCallback(nullptr, nullptr);
    VerticalSyncEnable(unsigned(nRegion), m_bVerticalSync);
    return 1;
}

int CVideoRender::CreateRenderLoop(int nRegion)
{
    // With no type chosen yet, types are tried downwards from the one below RENDER_TYPE_UNCHOSEN.
    // The type that works stays in m_nRenderType, so later regions use it without searching.
    if (m_nRenderType != RENDER_TYPE_UNCHOSEN) return CreateRender(nRegion);
    for (;;) {
        --m_nRenderType;
        if (m_nRenderType <= RENDER_TYPE_NONE) return 0;
        if (CreateRender(nRegion)) return 1;
    }
}

int CVideoRender::Render(DEC_OUTPUT_PARAM* pOut, int nRegionSet)
{
    if (pOut == nullptr) return -1;
    if (pOut->nIsUseful == 3 || pOut->nIsUseful == 4) {
        // Only the decoder can draw this picture.
        if (m_pDecodeRender == nullptr) return -1;
        return m_pDecodeRender->FastRender(pOut, GetValidRect(&m_renderInfo[0].srcRect));
    }
    if (m_nRenderType == RENDER_TYPE_NONE || pOut->nWidthY <= 0 || pOut->nHeightY <= 0) return -1;
    CSFAutoMutexLock lock(m_mutex);
    // The separate region is drawn alone and gets the whole picture, without its stored
    // rectangles.
    if (nRegionSet == SEPARATE_RENDER_REGION) {
        MULTI_RENDER_INFO& info = m_renderInfo[SEPARATE_RENDER_REGION];
        if (info.hWnd && !info.pRender) CreateRenderLoop(SEPARATE_RENDER_REGION);
        return info.pRender ? info.pRender->Render(pOut, nullptr, nullptr) : 0;
    }
    int result = 0;
    for (int i = 0; i < SEPARATE_RENDER_REGION; ++i) {
        MULTI_RENDER_INFO& info = m_renderInfo[i];
        if (info.hWnd && !info.pRender) CreateRenderLoop(i);
        if (info.pRender) result = info.pRender->Render(pOut, GetValidRect(&info.srcRect), GetValidRect(&info.dstRect));
    }
    // This is the answer of the last region that has a render object, or 0 when none has.
    return result;
}

int CVideoRender::AddWindow(void* hWnd, int nRegion, __SF_RECT* pSrcRect, __SF_RECT* pDstRect)
{
    if (!ValidRegion(nRegion)) return -1;
    CSFAutoMutexLock lock(m_mutex);
    MULTI_RENDER_INFO& info = m_renderInfo[nRegion];
    // A render object is tied to its window, so a different window needs a new one. DelWindow
    // clears the whole record, the callback included. With the same window the object is kept and
    // only the rectangles change.
    if (info.hWnd && info.hWnd != hWnd) DelWindow(nRegion);
    info.hWnd = hWnd;
    if (info.pRender == nullptr && hWnd != nullptr) {
        CreateRenderLoop(nRegion);
        if (info.pRender == nullptr) return -1;
    }
    info.srcRect = pSrcRect ? *pSrcRect : __SF_RECT{};
    info.dstRect = pDstRect ? *pDstRect : __SF_RECT{};
    return 0;
}

int CVideoRender::DelWindow(int nRegion)
{
    if (!ValidRegion(nRegion)) return 0;
    CSFAutoMutexLock lock(m_mutex);
    MULTI_RENDER_INFO& info = m_renderInfo[nRegion];
    if (info.pRender) {
        info.pRender->Close();
        delete info.pRender;
    }
    // Zeroing the record drops the deleted pointer, so deleting the same region again, as Close
    // may do, finds nothing to free.
    std::memset(&info, 0, sizeof info);
    return 0;
}

int CVideoRender::Close()
{
    CSFAutoMutexLock lock(m_mutex);
    for (int i = 0; i < MAX_MULTI_RENDER_INFO_COUNT; ++i) DelWindow(i);
    return 0;
}

int CVideoRender::SetVideoRenderCallback(ISFVideoRenderCallback* callback, int nRegion)
{
    if (!ValidRegion(nRegion)) return 0;
    CSFAutoMutexLock lock(m_mutex);
    MULTI_RENDER_INFO& info = m_renderInfo[nRegion];
    // The callback is kept even without a render object; CreateRender registers it when one is
    // made.
    info.pCallback = callback;
    if (info.pRender) {
        if (callback)
            info.pRender->SetVideoRenderCallback(this, reinterpret_cast<void*>(intptr_t(nRegion)));
        else
            info.pRender->SetVideoRenderCallback(nullptr, nullptr);
    }
    return 0;
}

int CVideoRender::onVideoDraw(void* hWnd, void* hDC, void* pUser)
{
    const int region = int(reinterpret_cast<intptr_t>(pUser));
    if (!ValidRegion(region)) return 0;
    // During Render this thread already holds the mutex, because the render object calls back from
    // inside its own Render.
    CSFAutoMutexLock lock(m_mutex);
    const MULTI_RENDER_INFO& info = m_renderInfo[region];
    if (info.pRender && info.pCallback) return info.pCallback->onVideoDraw(hWnd, hDC, pUser);
    return 0;
}

bool CVideoRender::WillDraw(void* pUser)
{
    const int region = int(reinterpret_cast<intptr_t>(pUser));
    if (!ValidRegion(region)) return false;
    CSFAutoMutexLock lock(m_mutex);
    const MULTI_RENDER_INFO& info = m_renderInfo[region];
    return info.pRender && CallbackWillDraw(info.pCallback, pUser);
}

int CVideoRender::VerticalSyncEnable(int bEnable)
{
    // The setting is stored as well as applied, because CreateRender hands it to render objects
    // made later.
    m_bVerticalSync = bEnable;
    for (unsigned i = 0; i < MAX_MULTI_RENDER_INFO_COUNT; ++i) VerticalSyncEnable(i, bEnable);
    return 1;
}

int CVideoRender::VerticalSyncEnable(unsigned int nRenderID, int bEnable)
{
    m_bVerticalSync = bEnable;
    if (nRenderID >= MAX_MULTI_RENDER_INFO_COUNT) return 0;
    CSFAutoMutexLock lock(m_mutex);
    ISFVideoRender* render = m_renderInfo[nRenderID].pRender;
    if (render == nullptr) return 0;
    // It stays null when the render object does not fill it in, and the answer is then 0.
    IVerticalSyncRender* sync = nullptr;
    render->QueryInterface(IID_VerticalSync, reinterpret_cast<void**>(&sync));
    return sync ? sync->VerticalSyncEnable(bEnable) : 0;
}

int CVideoRender::Refresh()
{
    CSFAutoMutexLock lock(m_mutex);
    for (MULTI_RENDER_INFO& info : m_renderInfo) {
        if (info.pRender == nullptr) continue;
        IRefreshRender* refresh = nullptr;
        info.pRender->QueryInterface(IID_Refresh, reinterpret_cast<void**>(&refresh));
        if (refresh) refresh->Refresh();
    }
    return 0;
}

int CVideoRender::SetInt32(int nCode, int nValue)
{
    if (nCode == RENDER_PROPERTY_MODE) return SetRenderMode(nValue);
    return 0;
}

// The 3-D view interface is not offered by this platform's render object, so
// the caller's value is left as it was.
int CVideoRender::GetDouble(unsigned int nRegionNum, int, double*)
{
    if (nRegionNum >= MAX_MULTI_RENDER_INFO_COUNT) return 0;
    return 1;
}

// This setter and those after it keep none of their arguments and answer 1.
int CVideoRender::SetStereoPerspectiveFovy(unsigned int, float)
{
    return 1;
}

int CVideoRender::SetStereoEyeMoveDistance(unsigned int, int, float)
{
    FunctionEntry trace(__FUNCTION__, __FILE__, __LINE__);
    trace.out(" ");
    return 1;
}

int CVideoRender::SetStereoRotate(unsigned int, float, float, float)
{
    return 1;
}

int CVideoRender::SetStereoView(unsigned int, float, float)
{
    return 1;
}

int CVideoRender::SetStereoViewMode(unsigned int, int)
{
    return 1;
}

int CVideoRender::SetCalibratMode(int)
{
    return 1;
}

int CVideoRender::SetFishRenderParam(void*)
{
    return 1;
}

}  // namespace qxplay
