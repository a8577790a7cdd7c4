#include "OpenGLContextRender.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace qxplay {

namespace {

// The picture is converted to B, G, R and a pad byte a pixel. Where the
// driver can swap channels as it samples, those bytes go up as they are into
// its own R, G, B, A texture layout: the upload is a plain copy, where any
// other layout has the driver repack every pixel of every picture.
constexpr int kUploadBytesPerPixel = 4;

bool HasTextureSwizzle()
{
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions != nullptr &&
           (std::strstr(extensions, "GL_ARB_texture_swizzle") || std::strstr(extensions, "GL_EXT_texture_swizzle"));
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
    m_nPicWidth = m_nPicHeight = 0;
    m_glTexture = 0;
    m_pRGB = nullptr;
    m_rectBoundWidth = m_rectBoundHeight = 0;
    m_renderRect = RenderRectF{};
    const char* error = "";
    m_pContext = strovin::gl::GLViewContext::Create(view, &error);
    if (!m_pContext) {
        std::fprintf(stderr, "%s\n", error);
        return false;
    }
    return true;
}

bool COpenGLContextRender::ReadBounds(int* width, int* height) const
{
    *width = *height = 0;
    return m_pContext && m_pContext->Bounds(width, height);
}

void COpenGLContextRender::CreateOpenGL()
{
    const int width = m_rectBoundWidth;
    const int height = m_rectBoundHeight;
    strovin::gl::DriverAllocationScope driver;
    if (!m_pContext->MakeCurrent()) return;
    if (m_glTexture != 0) {
        glDeleteTextures(1, &m_glTexture);
        m_glTexture = 0;
    }
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glGenTextures(1, &m_glTexture);
    glBindTexture(GL_TEXTURE_2D, m_glTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    m_uploadFormat = GL_BGRA;
    if (HasTextureSwizzle()) {
        m_uploadFormat = GL_RGBA;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_BLUE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_nPicWidth, m_nPicHeight, 0, m_uploadFormat, GL_UNSIGNED_BYTE, m_pRGB);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glClearColor(1, 1, 1, 1);
    m_pContext->ClearCurrent();
}

bool COpenGLContextRender::Render(DecOutputParam* pOut, const RenderRectF& rect)
{
    if (!m_pContext || pOut == nullptr) return false;
    const int w = pOut->nWidthY;
    const int h = pOut->nHeightY;
    if (w <= 0 || h <= 0) return false;
    int boundWidth = 0, boundHeight = 0;
    if (!ReadBounds(&boundWidth, &boundHeight)) {
        // The view's window is gone (destroyed with its parent): the driver
        // would copy the picture through a stale drawable. Nothing more is
        // drawn here until the view is given again.
        DropContext();
        return false;
    }
    if (w != m_nPicWidth || h != m_nPicHeight || m_pRGB == nullptr) {
        std::free(m_pRGB);
        m_pRGB = static_cast<uint8_t*>(std::malloc(size_t(w) * h * kUploadBytesPerPixel));
        if (m_pRGB == nullptr) return false;
        m_nPicWidth = w;
        m_nPicHeight = h;
        m_rectBoundWidth = boundWidth;
        m_rectBoundHeight = boundHeight;
        CreateOpenGL();
        if (m_hConvert) CS_Convert_Close(m_hConvert);
        m_hConvert = nullptr;
        CS_CONVERT_PARAM param{w, h, CS_FORMAT_YV12, CS_FORMAT_BGRA};
        CS_Convert_Open(&m_hConvert, &param);
        if (m_hConvert == nullptr) {
            std::free(m_pRGB);
            m_pRGB = nullptr;
            return false;
        }
    }
    CS_FRAME src{};
    src.pPlane[0] = pOut->pY;
    src.pPlane[1] = pOut->pU;
    src.pPlane[2] = pOut->pV;
    src.nWidth[0] = pOut->nWidthY;
    src.nWidth[1] = pOut->nWidthU;
    src.nWidth[2] = pOut->nWidthV;
    src.nHeight[0] = pOut->nHeightY;
    src.nHeight[1] = pOut->nHeightU;
    src.nHeight[2] = pOut->nHeightV;
    src.nPitch[0] = pOut->nStrideY;
    src.nPitch[1] = pOut->nStrideU;
    src.nPitch[2] = pOut->nStrideV;
    CS_FRAME dst{};
    dst.pPlane[0] = m_pRGB;
    dst.nWidth[0] = w;
    dst.nHeight[0] = h;
    dst.nPitch[0] = w;
    CS_Convert_Start(m_hConvert, &src, &dst);

    m_renderRect = rect;
    strovin::gl::DriverAllocationScope driver;
    if (!m_pContext->MakeCurrent()) return false;
    if (boundWidth != m_rectBoundWidth || boundHeight != m_rectBoundHeight) {
        glViewport(0, 0, boundWidth, boundHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, boundWidth, 0, boundHeight, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    m_rectBoundWidth = boundWidth;
    m_rectBoundHeight = boundHeight;
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindTexture(GL_TEXTURE_2D, m_glTexture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, m_uploadFormat, GL_UNSIGNED_BYTE, m_pRGB);

    const float sLeft = float((m_renderRect.left + 1) / w);
    const float sRight = float(m_renderRect.right / w);
    const float tTop = float(m_renderRect.top / h);
    const float tBottom = float(m_renderRect.bottom / h);
    const float bw = float(boundWidth);
    const float bh = float(boundHeight);
    const GLfloat vertices[] = {0, 0, 0, bw, 0, 0, 0, bh, 0, bw, bh, 0};
    const GLfloat texCoords[] = {sLeft, tBottom, sRight, tBottom, sLeft, tTop, sRight, tTop};
    glVertexPointer(3, GL_FLOAT, 0, vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords);
    // The pad byte lands in the texture's alpha: the window keeps the
    // cleared, opaque alpha.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (m_cb) m_cb(m_pView, m_pUserData1, m_pUserData2);
    m_pContext->SwapBuffers();
    m_pContext->ClearCurrent();
    return true;
}

void COpenGLContextRender::DropContext()
{
    // The texture goes with the context; the context is never made current
    // on the dead window again.
    strovin::gl::DriverAllocationScope driver;
    m_pContext.reset();
    m_glTexture = 0;
}

bool COpenGLContextRender::Close()
{
    strovin::gl::DriverAllocationScope driver;
    if (m_pContext && m_pContext->MakeCurrent()) {
        if (m_glTexture != 0) {
            if (glIsTexture(m_glTexture)) {
                glDeleteTextures(1, &m_glTexture);
                m_glTexture = 0;
            } else {
                std::printf("glIsTexture return false");
            }
        }
        m_pContext->ClearCurrent();
    }
    std::free(m_pRGB);
    m_pRGB = nullptr;
    m_pContext.reset();
    if (m_hConvert) CS_Convert_Close(m_hConvert);
    m_hConvert = nullptr;
    m_nPicWidth = m_nPicHeight = 0;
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
