#pragma once
// Draws decoded 4:2:0 pictures into a native view: brings each picture to the
// view's size and to packed RGB there, uploads that into one texture of the
// view's size and copies it texel for pixel into the view (a framebuffer
// blit, or one textured quad where the driver has no framebuffer objects),
// then calls the draw callback before showing the frame. Where OpenGL is not
// accelerated and the callback would not draw, the picture is made straight
// in the memory the view's context shares with the window and put there.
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
// Whether the draw callback would draw over the next picture.
typedef bool (*OpenGLDrawQuery)(void* user1, void* user2);

class COpenGLContextRender {
public:
    COpenGLContextRender() = default;
    ~COpenGLContextRender();
    COpenGLContextRender(const COpenGLContextRender&) = delete;
    COpenGLContextRender& operator=(const COpenGLContextRender&) = delete;

    bool Open(void* view, OpenGLDrawCallback cb, void* user1, void* user2);
    // Without a query the callback is taken to draw over every picture.
    void SetDrawQuery(OpenGLDrawQuery query) { m_drawQuery = query; }
    bool Render(DecOutputParam* pOut, const RenderRectF& rect);
    bool Close();

private:
    bool CallbackWillDraw() const;
    bool CreateOpenGL(int textureWidth, int textureHeight);
    void DrawQuad(int boundWidth, int boundHeight);
    bool ReadBounds(int* width, int* height) const;
    void DropContext();

    std::unique_ptr<gl::GLViewContext> m_pContext;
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
    OpenGLDrawQuery m_drawQuery = nullptr;
    void* m_pUserData1 = nullptr;
    void* m_pUserData2 = nullptr;
};

// A thin owner of one context renderer.
class CMacOpenGL {
public:
    virtual ~CMacOpenGL();
    int Open(void* view, OpenGLDrawCallback cb, void* user1, void* user2);
    void SetDrawQuery(OpenGLDrawQuery query);
    int Render(DecOutputParam* pOut, RenderRect* pRect);
    int Close();

private:
    std::unique_ptr<COpenGLContextRender> m_render;
};

}  // namespace qxplay
