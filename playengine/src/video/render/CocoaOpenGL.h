#pragma once
// The render object of render type 1: draws through the OpenGL output and calls
// the registered draw callback after each picture.
#include "OpenGLContextRender.h"
#include "SFPlatform.h"
#include "VideoRender.h"

namespace qxplay {

class CCocoaOpenGL : public ISFVideoRender {
public:
    CCocoaOpenGL();
    ~CCocoaOpenGL() override;
    int Open() override;
    int Render(DEC_OUTPUT_PARAM* pOut, __SF_RECT* pSrcRect, __SF_RECT* pDstRect) override;
    int Close() override;
    int AddWindow(void* hWnd) override;
    int SetVideoRenderCallback(ISFVideoRenderCallback* pCallback, void* pUser) override;

private:
    static void DrawFunction(void* view, void* self, void* unused);
    static bool DrawQuery(void* self, void* unused);
    void AfterDraw(void* view);

    void* m_hWnd = nullptr;
    ISFVideoRenderCallback* m_pCallback = nullptr;
    void* m_pUser = nullptr;
    CMacOpenGL m_macOpenGL;
    CSFMutex m_mutex;
};

}  // namespace qxplay
