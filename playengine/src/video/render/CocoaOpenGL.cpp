/*
 * Connects one native view to an OpenGL output and relays the output's after-draw call to the
 * registered callback. AddWindow must succeed before Render can draw, because it opens the output.
 * The static functions get the object back from the user pointer given there, and the mutex keeps
 * the callback and its user pointer from changing during a call.
 */
#include "CocoaOpenGL.h"

#include <new>

namespace qxplay {

ISFVideoRender* CVideoRenderFactory::CreateRender(int type)
{
    if (type == RENDER_TYPE_OPENGL) return new (std::nothrow) CCocoaOpenGL;
    return nullptr;
}

CCocoaOpenGL::CCocoaOpenGL()
{
    Open();
}

CCocoaOpenGL::~CCocoaOpenGL()
{
    Close();
}

int CCocoaOpenGL::Open()
{
    CSFAutoMutexLock lock(m_mutex);
    m_hWnd = nullptr;
    m_pCallback = nullptr;
    m_pUser = nullptr;
    return 0;
}

int CCocoaOpenGL::AddWindow(void* hWnd)
{
    if (m_macOpenGL.Open(hWnd, &CCocoaOpenGL::DrawFunction, this, nullptr) > 0) {
        // The query must follow Open, which creates the renderer that stores it; without a
        // renderer SetDrawQuery does nothing.
        m_macOpenGL.SetDrawQuery(&CCocoaOpenGL::DrawQuery);
        m_hWnd = hWnd;
        return 0;
    }
    return -1;
}

int CCocoaOpenGL::Render(DEC_OUTPUT_PARAM* pOut, __SF_RECT* pSrcRect, __SF_RECT*)
{
    return m_macOpenGL.Render(pOut, pSrcRect) > 0 ? 0 : -2;
}

int CCocoaOpenGL::Close()
{
    return m_macOpenGL.Close() > 0 ? 0 : -1;
}

int CCocoaOpenGL::SetVideoRenderCallback(ISFVideoRenderCallback* pCallback, void* pUser)
{
    CSFAutoMutexLock lock(m_mutex);
    m_pCallback = pCallback;
    m_pUser = pUser;
    return 0;
}

void CCocoaOpenGL::DrawFunction(void* view, void* self, void*)
{
    if (self) static_cast<CCocoaOpenGL*>(self)->AfterDraw(view);
}

bool CCocoaOpenGL::DrawQuery(void* self, void*)
{
    CCocoaOpenGL* render = static_cast<CCocoaOpenGL*>(self);
    CSFAutoMutexLock lock(render->m_mutex);
    return CallbackWillDraw(render->m_pCallback, render->m_pUser);
}

void CCocoaOpenGL::AfterDraw(void* view)
{
    CSFAutoMutexLock lock(m_mutex);
    if (m_pCallback) m_pCallback->onVideoDraw(m_hWnd, view, m_pUser);
}

}  // namespace qxplay
