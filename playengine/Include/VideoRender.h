#pragma once
// A port's video render stage: draws decoded pictures into up to 17 display
// regions, each a native window with its own render object.
#include "DecoderRecords.h"
#include "SFPlatform.h"

namespace qxplay {

enum { MAX_MULTI_RENDER_INFO_COUNT = 17, SEPARATE_RENDER_REGION = 16 };
enum { RENDER_TYPE_NONE = 0, RENDER_TYPE_OPENGL = 1, RENDER_TYPE_UNCHOSEN = 2 };
enum { RENDER_PROPERTY_MODE = PLAY_KEY_RENDER_MODE };

class ISFVideoRenderCallback {
public:
    virtual int onVideoDraw(void* hWnd, void* hDC, void* pUser) = 0;

protected:
    ~ISFVideoRenderCallback() = default;
};

// Offered beside ISFVideoRenderCallback by a callback that can tell whether
// its onVideoDraw would draw anything for a user value. A render object that
// can show a picture without its drawing context asks first, and leaves the
// context (and the callback, which would draw nothing) out when it would not.
class IVideoDrawQuery {
public:
    virtual bool WillDraw(void* pUser) = 0;

protected:
    ~IVideoDrawQuery() = default;
};

// Whether `callback` would draw for `pUser`: a callback that cannot tell may.
inline bool CallbackWillDraw(ISFVideoRenderCallback* callback, void* pUser)
{
    if (callback == nullptr) return false;
    IVideoDrawQuery* query = dynamic_cast<IVideoDrawQuery*>(callback);
    return query == nullptr || query->WillDraw(pUser);
}

enum IVideoRender_IID { IID_Refresh = 0, IID_VerticalSync = 1, IID_View3D = 2 };

// Optional interfaces a render object may offer.
class IRefreshRender {
public:
    virtual void Refresh() = 0;

protected:
    ~IRefreshRender() = default;
};

class IVerticalSyncRender {
public:
    virtual int VerticalSyncEnable(int enable) = 0;

protected:
    ~IVerticalSyncRender() = default;
};

class ISFVideoRender {
public:
    virtual ~ISFVideoRender() = default;
    virtual int Open() = 0;
    virtual int Render(DEC_OUTPUT_PARAM* picture, __SF_RECT* srcRect, __SF_RECT* dstRect) = 0;
    virtual int Close() = 0;
    virtual int AddWindow(void* hWnd) = 0;
    virtual int SetVideoRenderCallback(ISFVideoRenderCallback* callback, void* user) = 0;
    virtual int QueryInterface(IVideoRender_IID, void**) { return 0; }
};

class CVideoRenderFactory {
public:
    static ISFVideoRender* CreateRender(int type);
};

// Evens the rectangle's odd coordinates in place; null for no rectangle
// (null, or right or bottom 0).
__SF_RECT* GetValidRect(__SF_RECT* rect);

struct MULTI_RENDER_INFO {
    ISFVideoRender* pRender;
    ISFVideoRenderCallback* pCallback;
    void* hWnd;
    __SF_RECT srcRect;
    __SF_RECT dstRect;
};

class CVideoRender : public ISFVideoRenderCallback, public IVideoDrawQuery, public Property {
public:
    CVideoRender();
    virtual ~CVideoRender();
    CVideoRender(const CVideoRender&) = delete;
    CVideoRender& operator=(const CVideoRender&) = delete;

    int onVideoDraw(void* hWnd, void* hDC, void* pUser) override;
    bool WillDraw(void* pUser) override;
    virtual int Open();
    virtual int Render(DEC_OUTPUT_PARAM* picture, int nRegionSet);
    virtual int Close();
    virtual int AddWindow(void* hWnd, int nRegion, __SF_RECT* pSrcRect, __SF_RECT* pDstRect);
    virtual int DelWindow(int nRegion);
    virtual int VerticalSyncEnable(int bEnable);
    virtual int VerticalSyncEnable(unsigned int nRenderID, int bEnable);
    virtual int Refresh();
    virtual int SetVideoRenderCallback(ISFVideoRenderCallback* callback, int nRegion);
    int SetInt32(int nCode, int nValue) override;
    virtual int GetDouble(unsigned int nRegionNum, int nCode, double* pValue);
    using Property::GetDouble;

    void SetInterface(IDecodeRender* partner) { m_pDecodeRender = partner; }

    // 3-D view settings: forwarded to a render object that offers the 3-D view
    // interface; this platform's OpenGL output offers none, so they only answer 1.
    int SetStereoPerspectiveFovy(unsigned int nRegionNum, float fovy);
    int SetStereoEyeMoveDistance(unsigned int nRegionNum, int direction, float distance);
    int SetStereoRotate(unsigned int nRegionNum, float x, float y, float z);
    int SetStereoView(unsigned int nRegionNum, float a, float b);
    int SetStereoViewMode(unsigned int nRegionNum, int mode);
    int SetCalibratMode(int mode);
    int SetFishRenderParam(void* param);

    // View operations that are fixed no-ops on this platform.
    void Scale(float, int) {}
    void Translate(float, float, int) {}
    void SetIdentity(int) {}
    void CleanScreen(float, float, float, float, int) {}
    float GetScale(int) { return 0.0f; }
    float GetTranslateX(int) { return 0.0f; }
    float GetTranslateY(int) { return 0.0f; }
    int SetDisplayScale(float, int) { return 0; }
    int OutsideRender(unsigned int, int, int, int, int) { return 0; }
    int SetRenderMode(int) { return 0; }

    int RenderType() const { return m_nRenderType; }
    bool HasRenderObject(int nRegion) const;

private:
    int CreateRenderLoop(int nRegion);
    int CreateRender(int nRegion);
    static bool ValidRegion(int nRegion) { return nRegion >= 0 && nRegion < MAX_MULTI_RENDER_INFO_COUNT; }

    int m_nRenderType = RENDER_TYPE_UNCHOSEN;
    MULTI_RENDER_INFO m_renderInfo[MAX_MULTI_RENDER_INFO_COUNT];
    mutable CSFMutex m_mutex;
    int m_bVerticalSync = 0;
    IDecodeRender* m_pDecodeRender = nullptr;
};

}  // namespace qxplay
