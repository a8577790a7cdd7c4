// The cameras of a video-wall controller's logic devices: read whole, read as
// the SDK's own records, replaced, and the user records of their channels.
// The requests travel sealed when the device offers the secure envelope.
#include "MatrixCall.h"
#include "display/LogicDeviceSend.h"
#include "display/ReqMatrix.h"

using namespace matrixcall;

namespace {

// Both readers below ask for this one method, since they send the same request and differ only in
// how they hand over the reply.
const char* const kGetCameraAll = "LogicDeviceManager.getCameraAll";

} // namespace

// Fills the caller's array with the controller's cameras. The input record is not used, so it may
// be null.
int CMatrixFunMdl::MatrixGetCameraAll(long lLoginID, const tagQX_IN_MATRIX_GET_CAMERAS*,
                                      tagQX_OUT_MATRIX_GET_CAMERAS* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!Sized<tagQX_OUT_MATRIX_GET_CAMERAS>(pOutParam)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!IsMethodSupported(lLoginID, kGetCameraAll, nWaitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    tagQX_OUT_MATRIX_GET_CAMERAS out{};
    out.dwSize = sizeof out;
    // Brings in the caller's capacity and array pointer, which GetCameras needs in order to write
    // the reply.
    CReqMatrixGetCameraAll::InterfaceParamConvert(pOutParam, &out);
    // A capacity with no array to hold it would be written through null.
    if (out.nMaxCameraCount > 0 && !out.pstuCameras) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqMatrixGetCameraAll request;
    const int result = SendLogicDeviceRequest(*m_pManager, lLoginID, request, nWaitTime);
    if (result < 0) return result;
    request.GetCameras(out);
    // GetCameras has filled the local record; this carries its members back as the caller's
    // version of the record.
    CReqMatrixGetCameraAll::InterfaceParamConvert(&out, pOutParam);
    return result;
}

// The same reading handed over as the SDK's own list, with no capacity to respect. The list is
// replaced as a whole on success and keeps its former content on any error.
int CMatrixFunMdl::LogicDeviceGetCameraAll(long lLoginID, std::list<QXCameraInfo>& cameras, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!IsMethodSupported(lLoginID, kGetCameraAll, nWaitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    CReqMatrixGetCameraAll request;
    const int result = SendLogicDeviceRequest(*m_pManager, lLoginID, request, nWaitTime);
    if (result < 0) return result;
    cameras = request.Cameras();
    return result;
}

// Sends the caller's camera list to the controller. The output record must be given with a nonzero
// size, but nothing is written to it.
int CMatrixFunMdl::MatrixSetCamera(long lLoginID, const tagQX_IN_MATRIX_SET_CAMERAS* pInParam,
                                   tagQX_OUT_MATRIX_SET_CAMERAS* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!BothSized(pInParam, pOutParam)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // The camera list is read from the copy: one past the caller's size is absent.
    tagQX_IN_MATRIX_SET_CAMERAS in{};
    in.dwSize = sizeof in;
    CReqMatrixSetCamera::InterfaceParamConvert(pInParam, &in);
    // Tested before the device is asked about the method, so a missing list costs no exchange.
    if (!in.pstuCameras) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!IsMethodSupported(lLoginID, "LogicDeviceManager.setCamera", nWaitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    CReqMatrixSetCamera request;
    request.SetCameras(in);
    return SendLogicDeviceRequest(*m_pManager, lLoginID, request, nWaitTime);
}

// Reads the user records for a run of channels, given by an offset and a count.
int CMatrixFunMdl::MatrixGetCameraUsers(long lLoginID, const tagNET_IN_MATRIX_GET_CAMERA_USERS* pInParam,
                                        tagNET_OUT_MATRIX_GET_CAMERA_USERS* pOutParam, unsigned int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || !pOutParam || pInParam->dwSize == 0 || pOutParam->dwSize == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // The support query and the send both take a signed wait, so the unsigned one is converted
    // once here.
    const int waitMs = static_cast<int>(nWaitTime);
    if (!IsMethodSupported(lLoginID, "LogicDeviceManager.getCameraUsers", waitMs))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    tagNET_IN_MATRIX_GET_CAMERA_USERS in{};
    in.dwSize = sizeof in;
    tagNET_OUT_MATRIX_GET_CAMERA_USERS out{};
    out.dwSize = sizeof out;
    CReqMatrixGetCameraUsers::InterfaceParamConvert(pInParam, &in);
    CReqMatrixGetCameraUsers::InterfaceParamConvert(pOutParam, &out);
    // An array is demanded only when records are asked for; a count of 0 passes with a null
    // pointer.
    if (in.nCount > 0 && !out.pstuUsers) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqMatrixGetCameraUsers request;
    // Only these two numbers go into the request; the caller's array stays on this side until
    // GetUsers fills it.
    request.SetParam(in.nChannelOffset, in.nCount);
    const int result = SendLogicDeviceRequest(*m_pManager, lLoginID, request, waitMs);
    if (result < 0) return result;
    // Must follow the output conversion above, which put the caller's array pointer into `out`. A
    // failed send returns earlier, so the array is then left alone.
    request.GetUsers(out);
    CReqMatrixGetCameraUsers::InterfaceParamConvert(&out, pOutParam);
    return result;
}
