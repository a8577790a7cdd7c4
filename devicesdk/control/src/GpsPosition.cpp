// The device's position as an address text, on a "PositionManager" object
// made for the call and destroyed when it ends.
#include "Platform/SdkLog.h"
#include "control/GPSSubcrible.h"
#include "rpc/ProtocolManager.h"

// Neither the setting's reply nor the reading's request carries members.
template <>
struct reqres_reply<tagNET_OUT_SET_DEVICE_POSITION> {
    static constexpr ReplyKind kind = ReplyKind::None;
};
template <>
struct reqres_params<tagNET_IN_GET_DEVICE_POSITION> {
    static constexpr ParamsKind kind = ParamsKind::None;
};

namespace {

template <class In, class Out>
int positionRequest(long login, const char* method, const In* in, Out* out, int waitMs)
{
    if (!in || !out) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                "Parameter is null, pstRecIn = %p, pstRecOut = %p", in, out);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    CProtocolManager manager("PositionManager", login, waitMs, 0);
    manager.Instance(reqres_default<false>{});
    manager.ListMethod(true);
    return manager.RequestResponse(*in, *out, method);
}

} // namespace

int CGPSSubcrible::SetDevicePosition(long lLoginID, const tagNET_IN_SET_DEVICE_POSITION* pstRecIn,
                                     tagNET_OUT_SET_DEVICE_POSITION* pstRecOut, int nWaitTime)
{
    return positionRequest(lLoginID, "setPosition", pstRecIn, pstRecOut, nWaitTime);
}

int CGPSSubcrible::GetDevicePosition(long lLoginID, const tagNET_IN_GET_DEVICE_POSITION* pstRecIn,
                                     tagNET_OUT_GET_DEVICE_POSITION* pstRecOut, int nWaitTime)
{
    return positionRequest(lLoginID, "getPosition", pstRecIn, pstRecOut, nWaitTime);
}
