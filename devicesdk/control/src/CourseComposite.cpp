// A course-recording device's composite channel, its layouts and its course
// record manager: one typed request each, chosen by an operate type.
#include "Platform/SdkLog.h"
#include "control/CourseTypes.h"
#include "control/DevControl.h"
#include "rpc/ProtocolManager.h"

namespace {

// How a zero size is answered and logged differs by family.
enum class ZeroSize { Param, ModeParam, StructSize };

template <class In, class Out>
int courseRequest(long login, const char* object, const char* method, const void* pIn, void* pOut, int waitMs,
                  ZeroSize zero)
{
    const In& in = *static_cast<const In*>(pIn);
    Out& out = *static_cast<Out*>(pOut);
    if (in.dwSize == 0 || out.dwSize == 0) {
        if (zero == ZeroSize::ModeParam)
            SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                    "pInParam's dwSize = %d, pOutParam's dwSize = %d", static_cast<int>(in.dwSize),
                    static_cast<int>(out.dwSize));
        else SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "dwSize is 0");
        return zero == ZeroSize::StructSize ? static_cast<int>(CLIENT_ERR_BAD_SIZE)
                                            : static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    CProtocolManager manager(object, login, waitMs, 0);
    return manager.RequestResponse(in, out, method);
}

template <class In, class Out>
int modeRequest(long login, const char* method, const void* pIn, void* pOut, int waitMs)
{
    return courseRequest<In, Out>(login, "CourseCompositeChannelMode", method, pIn, pOut, waitMs, ZeroSize::ModeParam);
}

bool bothGiven(const void* pIn, const void* pOut)
{
    if (pIn && pOut) return true;
    SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "param is null");
    return false;
}

} // namespace

int CDevControl::OperateCourseCompositeChannel(long lLoginID, unsigned int emType, const void* pInParam,
                                               void* pOutParam, int nWaitTime)
{
    if (!bothGiven(pInParam, pOutParam)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const char* const object = "CourseCompositeChannel";
    switch (emType) {
    case 0: {
        // The lock takes no output; only the input's size is checked.
        const auto& in = *static_cast<const tagNET_IN_COURSECOMPOSITE_LOCK_CONTROL*>(pInParam);
        if (in.dwSize == 0) {
            SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "dwSize is 0");
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        }
        CProtocolManager manager(object, lLoginID, nWaitTime, 0);
        reqres_default<false> none;
        return manager.RequestResponse(in, none, in.bLock ? "lock" : "unlock");
    }
    case 1:
        return courseRequest<tagNET_IN_COURSECOMPOSITE_GET_LOCKINFO, tagNET_OUT_COURSECOMPOSITE_GET_LOCKINFO>(
            lLoginID, object, "getLockState", pInParam, pOutParam, nWaitTime, ZeroSize::Param);
    case 2:
        return courseRequest<tagNET_IN_COURSECOMPOSITE_GET_INFO, tagNET_OUT_COURSECOMPOSITE_GET_INFO>(
            lLoginID, object, "getInfo", pInParam, pOutParam, nWaitTime, ZeroSize::Param);
    case 3:
        return courseRequest<tagNET_IN_COURSECOMPOSITE_SET_INFO, tagNET_OUT_COURSECOMPOSITE_SET_INFO>(
            lLoginID, object, "setInfo", pInParam, pOutParam, nWaitTime, ZeroSize::Param);
    case 4:
        return courseRequest<tagNET_IN_COURSECOMPOSITE_UPDATE_INFO, tagNET_OUT_COURSECOMPOSITE_UPDATE_INFO>(
            lLoginID, object, "updateInfo", pInParam, pOutParam, nWaitTime, ZeroSize::Param);
    default: return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    }
}

int CDevControl::OperateCourseCompositeChannelMode(long lLoginID, unsigned int emType, const void* pInParam,
                                                   void* pOutParam, int nWaitTime)
{
    if (!bothGiven(pInParam, pOutParam)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    switch (emType) {
    case 0:
        return modeRequest<tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_ADD, tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_ADD>(
            lLoginID, "addMode", pInParam, pOutParam, nWaitTime);
    case 1:
        return modeRequest<tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_DELETE,
                           tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_DELETE>(lLoginID, "deleteMode", pInParam,
                                                                           pOutParam, nWaitTime);
    case 2:
        return modeRequest<tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_MODIFY,
                           tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_MODIFY>(lLoginID, "modifyMode", pInParam,
                                                                           pOutParam, nWaitTime);
    case 3:
        return modeRequest<tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_GET, tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_GET>(
            lLoginID, "getMode", pInParam, pOutParam, nWaitTime);
    default: return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    }
}

int CDevControl::OperateCourseRecordManager(long lLoginID, unsigned int emType, const void* pInParam,
                                            void* pOutParam, int nWaitTime)
{
    if (!bothGiven(pInParam, pOutParam)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const char* const object = "CourseRecordManager";
    switch (emType) {
    case 0:
        return courseRequest<tagNET_IN_COURSERECORD_GETINFO, tagNET_OUT_COURSERECORD_GETINFO>(
            lLoginID, object, "getInfo", pInParam, pOutParam, nWaitTime, ZeroSize::StructSize);
    case 1:
        return courseRequest<tagNET_IN_COURSERECORD_SETINFO, tagNET_OUT_COURSERECORD_SETINFO>(
            lLoginID, object, "setInfo", pInParam, pOutParam, nWaitTime, ZeroSize::StructSize);
    case 2:
        return courseRequest<tagNET_IN_COURSERECORD_UPDATE_INFO, tagNET_OUT_COURSERECORD_UPDATE_INFO>(
            lLoginID, object, "updateInfo", pInParam, pOutParam, nWaitTime, ZeroSize::StructSize);
    case 3:
        return courseRequest<tagNET_IN_COURSERECORD_GET_TIME, tagNET_OUT_COURSERECORD_GET_TIME>(
            lLoginID, object, "getCourseRecordedTime", pInParam, pOutParam, nWaitTime, ZeroSize::StructSize);
    default: return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    }
}
