// A video output's capabilities and picture settings, on the output's
// video-output object (the caller's, or one made for the call).
#include "MatrixCall.h"
#include "display/OwnEnvelopeRequest.h"
#include "display/VideoOutput.h"

using namespace matrixcall;

namespace {

class VideoOutputObject : public ScopedObject {
public:
    VideoOutputObject(CMatrixFunMdl& module, long login, int channel, unsigned int given, int waitMs)
        : ScopedObject(module, login, given, &CMatrixFunMdl::VideoOutputDestroy, waitMs,
                       [&](unsigned int& id) { return module.VideoOutputInstance(login, channel, id, waitMs); })
    {
    }
};

template <class Request, class Value>
int setOnOutput(CMatrixFunMdl& module, long login, int channel, const Value& value, unsigned int given, int waitMs)
{
    if (!login) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    VideoOutputObject output(module, login, channel, given, waitMs);
    if (output.result < 0) return output.result;
    Request request;
    return Send(module, login, request, output.id(), waitMs,
                [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, value); });
}

} // namespace

int CMatrixFunMdl::GetVideoOutCaps(long lLoginID, int nChannel, tagQX_VIDEO_OUT_CAPS* caps,
                                   unsigned int videoOutObject, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!caps) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    VideoOutputObject output(*this, lLoginID, nChannel, videoOutObject, nWaitTime);
    if (output.result < 0) return output.result;
    CReqVideoOutputGetCaps request;
    const int result = SendOwnEnvelope(*this, lLoginID, request, output.id(), nWaitTime);
    if (result == 0) CReqVideoOutputGetCaps::InterfaceParamConvert(&request.GetCaps(), caps);
    return result;
}

int CMatrixFunMdl::SetVideoOutMargin(long lLoginID, int nChannel, const QX_RECT& margin, unsigned int videoOutObject,
                                     int nWaitTime)
{
    return setOnOutput<CReqVideoOutputSetMargin>(*this, lLoginID, nChannel, margin, videoOutObject, nWaitTime);
}

int CMatrixFunMdl::SetVideoOutSize(long lLoginID, int nChannel, const tagQX_SIZE& size, unsigned int videoOutObject,
                                   int nWaitTime)
{
    return setOnOutput<CReqVideoOutputSetSize>(*this, lLoginID, nChannel, size, videoOutObject, nWaitTime);
}

int CMatrixFunMdl::SetVideoOutColor(long lLoginID, int nChannel, const tagQX_COLOR_BCSH& color,
                                    unsigned int videoOutObject, int nWaitTime)
{
    return setOnOutput<CReqVideoOutputSetColor>(*this, lLoginID, nChannel, color, videoOutObject, nWaitTime);
}

int CMatrixFunMdl::SetVideoOutBackgroundColor(long lLoginID, int nChannel, const tagQX_COLOR_RGBA& color,
                                              unsigned int videoOutObject, int nWaitTime)
{
    return setOnOutput<CReqVideoOutputBGColor>(*this, lLoginID, nChannel, color, videoOutObject, nWaitTime);
}

int CMatrixFunMdl::SetVideoOutHotPlugMode(long lLoginID, int nChannel, const tagQX_HOT_PLUG_MODE& mode,
                                          unsigned int videoOutObject, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!IsMethodSupported(lLoginID, "devVideoOutput.setHotPlugMode", nWaitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    tagQX_HOT_PLUG_MODE local{};
    local.dwSize = sizeof local;
    CReqVideoOutputSetHotPlugMode::InterfaceParamConvert(&mode, &local);
    return setOnOutput<CReqVideoOutputSetHotPlugMode>(*this, lLoginID, nChannel, local.emHotPlugMode, videoOutObject,
                                                      nWaitTime);
}

int CMatrixFunMdl::SetVideoOutOption(long lLoginID, int nChannel, const tagQX_VIDEO_OUT_OPT* opt, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!opt) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagQX_VIDEO_OUT_OPT in{};
    in.dwSize = sizeof in;
    CReqVideoOutputGetCaps::InterfaceParamConvert(opt, &in);
    if (!in.pstuMargin && !in.pstuColor && !in.pstuBackColor && !in.pstuSize && !in.pstuHotPlugMode)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    VideoOutputObject output(*this, lLoginID, nChannel, 0, nWaitTime);
    if (output.result < 0) return output.result;
    const unsigned int id = output.id();
    // In this order, each only when given, up to the first refusal.
    int result = 0;
    if (in.pstuBackColor) result = SetVideoOutBackgroundColor(lLoginID, nChannel, *in.pstuBackColor, id, nWaitTime);
    if (result >= 0 && in.pstuColor) result = SetVideoOutColor(lLoginID, nChannel, *in.pstuColor, id, nWaitTime);
    if (result >= 0 && in.pstuMargin) result = SetVideoOutMargin(lLoginID, nChannel, *in.pstuMargin, id, nWaitTime);
    if (result >= 0 && in.pstuSize) result = SetVideoOutSize(lLoginID, nChannel, *in.pstuSize, id, nWaitTime);
    if (result >= 0 && in.pstuHotPlugMode)
        result = SetVideoOutHotPlugMode(lLoginID, nChannel, *in.pstuHotPlugMode, id, nWaitTime);
    return result;
}
