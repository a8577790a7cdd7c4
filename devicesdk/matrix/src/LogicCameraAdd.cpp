// Adding cameras to a controller's logic devices: by device id and channel,
// or by a whole remote device with the channels to take from it.
#include <cstdio>

#include "MatrixCall.h"
#include "status/LogicDeviceRequests.h"

using namespace matrixcall;

namespace {

// The first results of the reply, as many as the caller has room for.
template <class Result>
int copyResults(const std::list<Result>& results, Result* to, int capacity)
{
    // Returns the number written, not the number received: three results with room for two give 2,
    // and with room for five give 3, leaving the last two records untouched. `element` steps by
    // the first record's size, so callers must have checked that it is nonzero.
    int written = 0;
    for (const Result& result : results) {
        if (written >= capacity) break;
        InterfaceParamConvert(&result, element(to, written++));
    }
    return written;
}

} // namespace

// Works on local copies of both records, sends the cameras in one request and returns the device's
// results through the caller's array. The caller's output record is updated only after a
// successful send.
int CMatrixFunMdl::AddLogicDeviceCamera(long lLoginID, const tagQX_IN_ADD_LOGIC_DEVICE_CAMERA* pInParam,
                                        tagQX_OUT_ADD_LOGIC_DEVICE_CAMERA* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!BothSized(pInParam, pOutParam)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!IsMethodSupported(lLoginID, "LogicDeviceManager.addCamera", nWaitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    auto in = SizedRecord<tagQX_IN_ADD_LOGIC_DEVICE_CAMERA>();
    auto out = SizedRecord<tagQX_OUT_ADD_LOGIC_DEVICE_CAMERA>();
    InterfaceParamConvert(pInParam, &in);
    InterfaceParamConvert(pOutParam, &out);
    // Checked on the local copies, which have the SDK's full layout whatever size the caller's
    // records are. The first element's size must be nonzero because it is the stride of the whole
    // array; with 0, each index would land on the first element.
    if (in.nCameraCount <= 0 || !in.pCameras || !out.pResults || out.nMaxResult <= 0 || in.pCameras->dwSize == 0 ||
        out.pResults->dwSize == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqLogicDeviceManagerAdd request;
    // Each camera is converted to the SDK's own record size, so the request does not depend on the
    // caller's array layout.
    for (int i = 0; i < in.nCameraCount; ++i) {
        auto camera = SizedRecord<tagQX_LOGIC_DEVICE_ADD_CAMERA_PARAM>();
        InterfaceParamConvert(element(in.pCameras, i), &camera);
        request.cameras.push_back(camera);
    }
    const int result = Send(*this, lLoginID, request, 0, nWaitTime);
    if (result < 0) return result;
    out.nRetResult = copyResults(request.results, out.pResults, out.nMaxResult);
    InterfaceParamConvert(&out, pOutParam);
    return result;
}

// Same course as AddLogicDeviceCamera, but the request also carries the remote device itself, and
// the reply brings back a device id besides the results.
int CMatrixFunMdl::AddLogicCameraByDevice(long lLoginID, const tagQX_IN_ADD_LOGIC_BYDEVICE_CAMERA* pInParam,
                                          tagQX_OUT_ADD_LOGIC_BYDEVICE_CAMERA* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!BothSized(pInParam, pOutParam)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto in = SizedRecord<tagQX_IN_ADD_LOGIC_BYDEVICE_CAMERA>();
    // SizedRecord sets only the outer size. CopyVersioned then copies raw bytes, so a caller's
    // record that reaches this far replaces the nested size with its own.
    in.stuDevice.dwSize = sizeof in.stuDevice;
    auto out = SizedRecord<tagQX_OUT_ADD_LOGIC_BYDEVICE_CAMERA>();
    CopyVersioned(pInParam, &in);
    InterfaceParamConvert(pOutParam, &out);
    if (in.nCameraCount <= 0 || !in.pCameras || !out.pResults || out.nMaxResult <= 0 || in.pCameras->dwSize == 0 ||
        out.pResults->dwSize == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    ReqLogicByDeviceManagerAdd request;
    for (int i = 0; i < in.nCameraCount; ++i) {
        auto camera = SizedRecord<tagQX_LOGIC_BYDEVICE_ADD_CAMERA_PARAM>();
        InterfaceParamConvert(element(in.pCameras, i), &camera);
        request.cameras.push_back(camera);
    }
    const int result = Send(*this, lLoginID, request, 0, nWaitTime, [&](const tagReqPublicParam& pub) {
        request.SetRequestInfo(pub, in);
    });
    // The local copy carries the remote device's password.
    explicit_bzero(&in, sizeof in);
    // Tested after the wipe, so that a failed send clears `in` as well.
    if (result < 0) return result;
    // Cuts an id that is too long for the field and always terminates it.
    snprintf(out.szDeviceID, sizeof out.szDeviceID, "%s", request.GetDeviceID());
    out.nRetResult = copyResults(request.results, out.pResults, out.nMaxResult);
    InterfaceParamConvert(&out, pOutParam);
    return result;
}
