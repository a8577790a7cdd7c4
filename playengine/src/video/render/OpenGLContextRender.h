#pragma once
// Draws decoded 4:2:0 pictures into a native view: brings each picture to the
// view's size and to packed RGB there, uploads that into one texture of the
// view's size and copies it texel for pixel into the view (a framebuffer
// blit, or one textured quad where the driver has no framebuffer objects),
// then calls the draw callback before showing the frame.
#include <memory>

#include "DecoderRecords.h"
#include "ViewSizedPicture.h"
#include "gl/GLViewContext.h"

namespace qxplay {

// The leading part of DEC_OUTPUT_PARAM as the output reads it.
typedef DEC_OUTPUT_PARAM DecOutputParam;
typedef __SF_RECT RenderRect;

struct RenderRectF {
    double left, top, right, bottom;  // carried in the members of a rectangle, not origin and size
};

typedef void (*OpenGLDrawCallback)(void* view, void* user1, void* user2);

class COpenGLContextRender {
public:
    COpenGLContextRender() = default;
    ~COpenGLContextRender();
    COpenGLContextRender(const COpenGLContextRender&) = delete;
    COpenGLContextRender& operator=(const COpenGLContextRender&) = delete;

    bool Open(void* view, OpenGLDrawCallback cb, void* user1, void* user2);
    bool Render(DecOutputParam* pOut, const RenderRectF& rect);
    bool Close();

private:
    bool CreateOpenGL(int textureWidth, int textureHeight);
    void DrawQuad(int boundWidth, int boundHeight);
    bool ReadBounds(int* width, int* height) const;
    void DropContext();

    std::unique_ptr<strovin::gl::GLViewContext> m_pContext;
    void* m_pView = nullptr;
    unsigned int m_glTexture = 0;
    unsigned int m_glFramebuffer = 0;  // reads the texture; 0 when the driver has none
    CViewSizedPicture m_picture;
    int m_nTexWidth = 0;  // the texture's size: the view's, made even
    int m_nTexHeight = 0;
    int m_rectBoundWidth = 0;
    int m_rectBoundHeight = 0;
    RenderRectF m_renderRect{};
    OpenGLDrawCallback m_cb = nullptr;
    void* m_pUserData1 = nullptr;
    void* m_pUserData2 = nullptr;
};

// A thin owner of one context renderer.
class CMacOpenGL {
public:
    virtual ~CMacOpenGL();
    int Open(void* view, OpenGLDrawCallback cb, void* user1, void* user2);
    int Render(DecOutputParam* pOut, RenderRect* pRect);
    int Close();

private:
    std::unique_ptr<COpenGLContextRender> m_render;
};

}  // namespace qxplay
