#include "OpenGLContextRender.h"
#include "Infra/ConsoleLog.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdio>
#include <new>

namespace qxplay {

namespace {

void LoadProjection(int width, int height)
{
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

int EvenUp(int n)
{
    return (n + 1) & ~1;
}

}  // namespace

COpenGLContextRender::~COpenGLContextRender()
{
    Close();
}

bool COpenGLContextRender::Open(void* view, OpenGLDrawCallback cb, void* user1, void* user2)
{
    m_pView = view;
    m_cb = cb;
    m_pUserData1 = user1;
    m_pUserData2 = user2;
    m_nTexWidth = m_nTexHeight = 0;
    m_glTexture = 0;
    m_rectBoundWidth = m_rectBoundHeight = 0;
    m_renderRect = RenderRectF{};
    const char* error = "";
    m_pContext = gl::GLViewContext::Create(view, &error);
    if (!m_pContext) {
        Velkor::Infra::printDiagnostic(2, "%s\n", error);
        return false;
    }
    return true;
}

bool COpenGLContextRender::ReadBounds(int* width, int* height) const
{
    *width = *height = 0;
    return m_pContext && m_pContext->Bounds(width, height);
}

// (Re)makes the texture for a new view size, with the context current. The
// picture goes up as the converter's blue, green, red, pad bytes. An unsized
// internal format lets the driver store them in that very layout (a sized
// one picks its own order and repacks every texel), which is also the
// window's: upload and blit are plain copies.
bool COpenGLContextRender::CreateOpenGL(int textureWidth, int textureHeight)
{
    if (m_glTexture != 0) glDeleteTextures(1, &m_glTexture);
    m_glTexture = 0;
    glEnable(GL_TEXTURE_2D);
    glGenTextures(1, &m_glTexture);
    glBindTexture(GL_TEXTURE_2D, m_glTexture);
    // Texel for pixel: nothing to filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, textureWidth, textureHeight, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // A blit of a texture of the window's format at one size is a plain copy
    // for a software driver, where a textured quad runs its fragment code
    // for every pixel.
    if (m_glFramebuffer == 0) glGenFramebuffers(1, &m_glFramebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_glFramebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_glTexture, 0);
    if (glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &m_glFramebuffer);
        m_glFramebuffer = 0;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glGetError();  // a driver without framebuffer objects draws the quad
    m_nTexWidth = textureWidth;
    m_nTexHeight = textureHeight;
    return m_glTexture != 0;
}

bool COpenGLContextRender::Render(DecOutputParam* pOut, const RenderRectF& rect)
{
    if (!m_pContext || pOut == nullptr) return false;
    if (pOut->nWidthY <= 0 || pOut->nHeightY <= 0) return false;
    int boundWidth = 0, boundHeight = 0;
    if (!ReadBounds(&boundWidth, &boundHeight)) {
        // The view's window is gone (destroyed with its parent): the driver
        // would copy the picture through a stale drawable. Nothing more is
        // drawn here until the view is given again.
        DropContext();
        return false;
    }
    if (boundWidth <= 0 || boundHeight <= 0) return false;
    const int textureWidth = EvenUp(boundWidth);
    const int textureHeight = EvenUp(boundHeight);
    const PictureCrop crop{int(rect.left), int(rect.top), int(rect.right), int(rect.bottom)};
    int pitch = 0;
    if (unsigned char* rows = CallbackWillDraw() ? nullptr : m_pContext->ImageRows(textureWidth, textureHeight, &pitch)) {
        if (!m_picture.Make(*pOut, crop, textureWidth, textureHeight, rows, pitch)) return false;
        m_renderRect = rect;
        return m_pContext->PutImage(boundWidth, boundHeight);
    }
    if (!m_picture.Make(*pOut, crop, textureWidth, textureHeight)) return false;

    m_renderRect = rect;
    gl::DriverAllocationScope driver;
    if (!m_pContext->MakeCurrent()) return false;
    if (textureWidth != m_nTexWidth || textureHeight != m_nTexHeight) {
        if (!CreateOpenGL(textureWidth, textureHeight)) {
            m_nTexWidth = m_nTexHeight = 0;  // the next picture tries again
            m_pContext->ClearCurrent();
            return false;
        }
    }
    if (boundWidth != m_rectBoundWidth || boundHeight != m_rectBoundHeight) LoadProjection(boundWidth, boundHeight);
    m_rectBoundWidth = boundWidth;
    m_rectBoundHeight = boundHeight;
    // The picture covers the whole view, so nothing of a cleared background
    // would show: the picture is drawn over what was there.
    glBindTexture(GL_TEXTURE_2D, m_glTexture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, textureWidth, textureHeight, GL_BGRA, GL_UNSIGNED_BYTE,
                    m_picture.Pixels());

    if (m_glFramebuffer != 0) {
        // The texture holds the picture's top row first, as the window's
        // memory does; read bottom up it lands upright, and a software
        // driver copies the rows as they are.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_glFramebuffer);
        glBlitFramebuffer(0, boundHeight, boundWidth, 0, 0, 0, boundWidth, boundHeight, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);  // the callback reads and draws the view
    } else {
        DrawQuad(boundWidth, boundHeight);
    }
    if (m_cb) m_cb(m_pView, m_pUserData1, m_pUserData2);
    m_pContext->SwapBuffers();
    m_pContext->ClearCurrent();
    return true;
}

bool COpenGLContextRender::CallbackWillDraw() const
{
    return m_cb && (m_drawQuery == nullptr || m_drawQuery(m_pUserData1, m_pUserData2));
}

// The texture over the whole view, texel for pixel, its row 0 (the
// picture's top) at the view's top.
void COpenGLContextRender::DrawQuad(int boundWidth, int boundHeight)
{
    const float sRight = float(boundWidth) / float(m_nTexWidth);
    const float tBottom = float(boundHeight) / float(m_nTexHeight);
    const float bw = float(boundWidth);
    const float bh = float(boundHeight);
    const GLfloat vertices[] = {0, 0, 0, bw, 0, 0, 0, bh, 0, bw, bh, 0};
    const GLfloat texCoords[] = {0, tBottom, sRight, tBottom, 0, 0, sRight, 0};
    glVertexPointer(3, GL_FLOAT, 0, vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void COpenGLContextRender::DropContext()
{
    // The texture goes with the context; the context is never made current
    // on the dead window again.
    gl::DriverAllocationScope driver;
    m_pContext.reset();
    m_glTexture = 0;
    m_glFramebuffer = 0;
}

bool COpenGLContextRender::Close()
{
    gl::DriverAllocationScope driver;
    if (m_pContext && m_pContext->MakeCurrent()) {
        if (m_glTexture != 0) {
            if (glIsTexture(m_glTexture)) {
                glDeleteTextures(1, &m_glTexture);
                m_glTexture = 0;
            } else {
                Velkor::Infra::printDiagnostic(2, "glIsTexture return false");
            }
        }
        if (m_glFramebuffer != 0) glDeleteFramebuffers(1, &m_glFramebuffer);
        m_glFramebuffer = 0;
        m_pContext->ClearCurrent();
    }
    m_pContext.reset();
    m_picture.Release();
    m_nTexWidth = m_nTexHeight = 0;
    m_rectBoundWidth = m_rectBoundHeight = 0;
    m_renderRect = RenderRectF{};
    return true;
}

CMacOpenGL::~CMacOpenGL() = default;

int CMacOpenGL::Open(void* view, OpenGLDrawCallback cb, void* user1, void* user2)
{
    m_render.reset(new (std::nothrow) COpenGLContextRender);
    if (!m_render) return -1;
    return m_render->Open(view, cb, user1, user2) ? 1 : 0;
}

void CMacOpenGL::SetDrawQuery(OpenGLDrawQuery query)
{
    if (m_render) m_render->SetDrawQuery(query);
}

int CMacOpenGL::Render(DecOutputParam* pOut, RenderRect* pRect)
{
    if (!m_render || pOut == nullptr) return -1;
    RenderRectF rect = pRect ? RenderRectF{double(pRect->left), double(pRect->top), double(pRect->right),
                                           double(pRect->bottom)}
                             : RenderRectF{0, 0, double(pOut->nWidthY), double(pOut->nHeightY)};
    return m_render->Render(pOut, rect) ? 1 : 0;
}

int CMacOpenGL::Close()
{
    if (!m_render) return -1;
    const bool closed = m_render->Close();
    m_render.reset();
    return closed ? 1 : 0;
}

}  // namespace qxplay
