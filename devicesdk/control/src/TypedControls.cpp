// The controls that are one typed request on a device object: the caller's
// structures are copied in and out as far as both sizes reach, the request
// is the object's name, a full stop and the method.
#include "Platform/SdkLog.h"
#include "control/CourseTypes.h"
#include "control/DevControl.h"
#include "control/TypedControlTypes.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "rpc/ParamConvert.h"
#include "rpc/ProtocolManager.h"

namespace {

// The typed request; the caller has checked both pointers.
template <class In, class Out>
int typed(long login, const char* object, const char* method, const In& in, Out& out, int waitMs)
{
    CProtocolManager manager(object, login, waitMs, 0);
    return manager.RequestResponse(in, out, method);
}

// The same without a caller output: nothing is copied back.
template <class In>
int typedNoOutput(long login, const char* object, const char* method, const In& in, int waitMs)
{
    reqres_default<false> none;
    return typed(login, object, method, in, none, waitMs);
}

template <class In, class Out>
int checked(long login, const char* object, const char* method, const In* in, Out* out, int waitMs)
{
    if (!in || !out) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                "Parameter is null, pInParam = %p, pOutParam = %p", in, out);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return typed(login, object, method, *in, *out, waitMs);
}

// The sign's controls: those without an answer take no output.
template <class In>
int cabinLed(long login, const char* method, const void* in, int waitMs)
{
    return typedNoOutput(login, "CabinLed", method, *static_cast<const In*>(in), waitMs);
}
template <class In, class Out>
int cabinLed(long login, const char* method, const void* in, void* out, int waitMs)
{
    if (!out) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "Parameter is null, param = %p,", out);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return typed(login, "CabinLed", method, *static_cast<const In*>(in), *static_cast<Out*>(out), waitMs);
}

} // namespace

int CDevControl::defaultWait(long lLoginID, int waitMs)
{
    if (waitMs > 0) return waitMs;
    NET_PARAM net{};
    m_pManager->GetNetParameter(reinterpret_cast<afk_device_s*>(lLoginID), &net);
    return net.nGetDevInfoTime;
}

// A login, both pointers and both sizes, each refusal kept as the last error.
template <class In, class Out>
int CDevControl::refusal(long lLoginID, const In* in, const Out* out, bool checkSizes)
{
    int code = 0;
    if (lLoginID == 0) code = static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    else if (!in || !out) code = static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    else if (checkSizes && (in->dwSize == 0 || out->dwSize == 0)) code = static_cast<int>(CLIENT_ERR_BAD_SIZE);
    if (code != 0) m_pManager->SetLastError(static_cast<unsigned int>(code));
    return code;
}

// The checked calls whose wait of 0 or less becomes the device's information wait.
template <class In, class Out>
int CDevControl::refusedOrSent(long lLoginID, const char* object, const char* method, const In* in, Out* out,
                               int waitMs)
{
    if (const int code = refusal(lLoginID, in, out, true)) return code;
    return typed(lLoginID, object, method, *in, *out, defaultWait(lLoginID, waitMs));
}

int CDevControl::LaserStart(long lLoginID, const tagLASER_IN_INFO* pIn, tagLaser_OUT_INFO* pOut, int nWaitTime)
{
    return checked(lLoginID, "PtzPeripheral", "startLaser", pIn, pOut, nWaitTime);
}
int CDevControl::LaserStop(long lLoginID, const tagLASER_IN_INFO* pIn, tagLaser_OUT_INFO* pOut, int nWaitTime)
{
    return checked(lLoginID, "PtzPeripheral", "stopLaser", pIn, pOut, nWaitTime);
}
int CDevControl::EISStart(long lLoginID, const tagEIS_IN_INFO* pIn, tagEIS_OUT_INFO* pOut, int nWaitTime)
{
    return checked(lLoginID, "PtzPeripheral", "startEIS", pIn, pOut, nWaitTime);
}
int CDevControl::EISStop(long lLoginID, const tagEIS_IN_INFO* pIn, tagEIS_OUT_INFO* pOut, int nWaitTime)
{
    return checked(lLoginID, "PtzPeripheral", "stopEIS", pIn, pOut, nWaitTime);
}

int CDevControl::SetDoorWorkMode(long lLoginID, const tagNET_IN_CTRL_ACCESS_SET_DOOR_WORK_MODE* pIn,
                                 tagNET_OUT_CTRL_ACCESS_SET_DOOR_WORK_MODE* pOut, int nWaitTime)
{
    if (!pIn || !pOut) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                "Parameter is null, pInParam = %p pOutParam = %p,", pIn, pOut);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return typedNoOutput(lLoginID, "accessControl", "setDoorWorkMode", *pIn, nWaitTime);
}

int CDevControl::ControlCabinLED(long lLoginID, int emType, const void* pInParam, void* pOutParam, int nWaitTime)
{
    if (lLoginID == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_HANDLE), "Invalid Handle!");
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!pInParam) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "Illegal Param!");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    switch (emType) {
    case EM_CABIN_LED_CONTROL_TYPE_SYNC_TIME:
        return cabinLed<tagNET_IN_CTRL_SYNC_CABINLED_TIME>(lLoginID, "syncTime", pInParam, nWaitTime);
    case EM_CABIN_LED_CONTROL_TYPE_PLAY_CONTROL:
        return cabinLed<tagNET_IN_CTRL_CABINLED_PLAYCONTROL>(lLoginID, "playControl", pInParam, nWaitTime);
    case EM_CABIN_LED_CONTROL_TYPE_MODIFY_CONTENT:
        return cabinLed<tagNET_IN_CTRL_CABINLED_MODIFY_CONTENT>(lLoginID, "modifyContent", pInParam, nWaitTime);
    case EM_CABIN_LED_CONTROL_TYPE_GET_CONTENT:
        return cabinLed<tagNET_IN_CTRL_CABINLED_GET_CONTENT, tagNET_OUT_CTRL_CABINLED_GET_CONTENT>(
            lLoginID, "getContent", pInParam, pOutParam, nWaitTime);
    case EM_CABIN_LED_CONTROL_TYPE_SET_SCHEDULE:
        return cabinLed<tagNET_IN_CTRL_CABINLED_SET_SCHEDULE, tagNET_OUT_CTRL_CABINLED_SET_SCHEDULE>(
            lLoginID, "setTimeSchedule", pInParam, pOutParam, nWaitTime);
    case EM_CABIN_LED_CONTROL_TYPE_GET_SCHEDULE:
        return cabinLed<tagNET_IN_CTRL_CABINLED_GET_SCHEDULE, tagNET_OUT_CTRL_CABINLED_GET_SCHEDULE>(
            lLoginID, "getTimeSchedule", pInParam, pOutParam, nWaitTime);
    case EM_CABIN_LED_CONTROL_TYPE_GET_CHAR_ENCODING:
        return cabinLed<tagNET_IN_CTRL_CABINLED_GET_CHAR_ENCODING, tagNET_OUT_CTRL_CABINLED_GET_CHAR_ENCODING>(
            lLoginID, "getCharacterEncoding", pInParam, pOutParam, nWaitTime);
    default: return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    }
}

int CDevControl::ManualCheckPSTN(long lLoginID, const tagNET_IN_PSTN_MANUALCHECK_STATE* pIn,
                                 tagNET_OUT_PSTN_MANUALCHECK_STATE* pOut, int nWaitTime)
{
    if (!pIn || !pOut) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                pIn ? "Out Parameter is null, param = %p," : "In Parameter is null, param = %p,",
                pIn ? static_cast<const void*>(pOut) : static_cast<const void*>(pIn));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return typed(lLoginID, "PSTN", "manualCheck", *pIn, *pOut, nWaitTime);
}

int CDevControl::GetUAVMissonCount(long lLoginID, const tagNET_IN_UAVMISSION_COUNT* pIn,
                                   tagNET_OUT_UAVMISSION_COUNT* pOut, int nWaitTime)
{
    // The count is the answer: an output whose size cannot hold it is refused.
    if (pOut && !SizeCovers(pOut, &tagNET_OUT_UAVMISSION_COUNT::nCount)) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "pOutParam->dwSize %u holds no count",
                pOut->dwSize);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return checked(lLoginID, "uavMission", "getWaypointCount", pIn, pOut, nWaitTime);
}

int CDevControl::SetIVSServerAnalyseResult(long lLoginID, const tagNET_IN_SET_ANALYSERESULT_INFO* pIn,
                                           tagNET_OUT_SET_ANALYSERESULT_INFO* pOut, int nWaitTime)
{
    return refusedOrSent(lLoginID, "devVideoAnalyse", "setIvsServerAnalyseResult", pIn, pOut, nWaitTime);
}

int CDevControl::SetAlarmOut(long lLoginID, const tagNET_IN_SET_ALARMOUT* pIn, tagNET_OUT_SET_ALARMOUT* pOut,
                             int nWaitTime)
{
    if (const int code = refusal(lLoginID, pIn, pOut, true)) return code;
    return typed(lLoginID, "PositionManager", "setAlarmOut", *pIn, *pOut, nWaitTime);
}

int CDevControl::GetLaserDistMeasure(long lLoginID, const tagNET_IN_GET_LASER_DISTANCE* pIn,
                                     tagNET_OUT_GET_LASER_DISTANCE* pOut, int nWaitTime)
{
    return refusedOrSent(lLoginID, "LaserDistMeasure", "getDistance", pIn, pOut, nWaitTime);
}

int CDevControl::GetAtomsphData(long lLoginID, const tagNET_IN_GET_ATOMSPHDATA* pIn, tagNET_OUT_GET_ATOMSPHDATA* pOut,
                                int nWaitTime)
{
    return refusedOrSent(lLoginID, "faceBoard", "getAtomsphData", pIn, pOut, nWaitTime);
}

int CDevControl::QueryDeviceClass(long lLoginID, DEV_CLASS& deviceClass, int nWaitTime)
{
    CProtocolManager manager("magicBox", lLoginID, nWaitTime, 0);
    manager.Instance(reqres_default<false>{});
    reqres_default<false> none;
    return manager.RequestResponse(none, deviceClass, "getDeviceClass");
}

int CDevControl::SetCourseRecordState(long lLoginID, const tagNET_IN_SET_COURSE_RECORD_STATE* pIn,
                                      tagNET_OUT_SET_COURSE_RECORD_STATE* pOut, int nWaitTime)
{
    if (const int code = refusal(lLoginID, pIn, pOut, false)) return code;
    if (pIn->dwSize < 4 || pOut->dwSize < 4) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    tagNET_IN_SET_COURSE_RECORD_STATE in{};
    in.dwSize = sizeof in;
    _ParamConvert(*pIn, in);
    if (in.nAction != 0 && in.nAction != 1) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_NOT_OFFERED), "nAction = %d", in.nAction);
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    }
    // A failed instance does not stop the action, which then goes without an object.
    CProtocolManager manager("recordManager", lLoginID, nWaitTime, 0);
    manager.Instance(reqres_default<false>{});
    return manager.RequestResponse(in, *pOut, in.nAction == 0 ? "startChannel" : "stopChannel");
}

int CDevControl::OpenQueryCourseMediaFile(long lLoginID, const tagNET_IN_QUERY_COURSEMEDIA_FILEOPEN* pIn,
                                          tagNET_OUT_QUERY_COURSEMEDIA_FILEOPEN* pOut, int nWaitTime)
{
    return refusedOrSent(lLoginID, "CourseMediaFile", "queryCourseMediaFileOpen", pIn, pOut, nWaitTime);
}
int CDevControl::DoQueryCourseMediaFile(long lLoginID, const tagNET_IN_QUERY_COURSEMEDIA_FILE* pIn,
                                        tagNET_OUT_QUERY_COURSEMEDIA_FILE* pOut, int nWaitTime)
{
    return refusedOrSent(lLoginID, "CourseMediaFile", "queryCourseMediaFile", pIn, pOut, nWaitTime);
}
int CDevControl::CloseQueryCourseMediaFile(long lLoginID, const tagNET_IN_QUERY_COURSEMEDIA_FILECLOSE* pIn,
                                           tagNET_OUT_QUERY_COURSEMEDIA_FILECLOSE* pOut, int nWaitTime)
{
    return refusedOrSent(lLoginID, "CourseMediaFile", "queryCourseMediaFileClose", pIn, pOut, nWaitTime);
}
int CDevControl::GetLogicChannel(long lLoginID, const tagNET_IN_GET_COURSE_LOGIC_CHANNEL* pIn,
                                 tagNET_OUT_GET_COURSE_LOGIC_CHANNEL* pOut, int nWaitTime)
{
    return refusedOrSent(lLoginID, "CourseChannelManager", "getLogicChannel", pIn, pOut, nWaitTime);
}
int CDevControl::SetBlindRealChannel(long lLoginID, const tagNET_IN_SET_BLIND_REAL_CHANNEL* pIn,
                                     tagNET_OUT_SET_BLIND_REAL_CHANNEL* pOut, int nWaitTime)
{
    return refusedOrSent(lLoginID, "CourseChannelManager", "bindRealChannel", pIn, pOut, nWaitTime);
}
int CDevControl::GetInputChannelMedia(long lLoginID, const tagNET_IN_GET_INPUT_CHANNEL_MEDIA* pIn,
                                      tagNET_OUT_GET_INPUT_CHANNEL_MEDIA* pOut, int nWaitTime)
{
    return refusedOrSent(lLoginID, "CourseChannelManager", "getInputChannelMedia", pIn, pOut, nWaitTime);
}
