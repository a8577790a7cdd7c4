// A relayed drone's commands, parameters and mission waypoints, run by the
// device-control module.
#include "control/DevControl.h"

#include "FamilyModules.h"
#include "Modules.h"

using apiframe::Bridge;

namespace {

template <class Op>
BOOL uavCall(const apiframe::Call& call, LLONG login, Op op)
{
    return family::LoginBool(call, login, Bridge::None, op);
}

// The module's result as it is; a negative one is also the last error.
struct AsRawResult : apiframe::AsValue {
    static int From(long r)
    {
        if (r < 0) g_Manager.SetLastError(static_cast<unsigned int>(r));
        return static_cast<int>(r);
    }
};

} // namespace

#define UAV_ENTRY(name)                                                                                       \
    API_ENTER("Enter " name ". [lLoginID=%ld, pstuInParam=%p, pstuOutParam=%p, nWaitTime=%d.]", lLoginID,     \
              static_cast<const void*>(pstuInParam), static_cast<const void*>(pstuOutParam), nWaitTime)

CLIENT_SDK_API BOOL CLIENT_SendCommandToUAV(LLONG lLoginID, int emCmdType, void* pParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_SendCommandToUAV. [lLoginID=%ld, emCmdType=%d, pParam=%p, nWaitTime=%d.]", lLoginID,
              emCmdType, pParam, nWaitTime);
    return uavCall(API_CALL("CLIENT_SendCommandToUAV"), lLoginID, [&] {
        return apimodules::Control().SendCommandToUAV(lLoginID, static_cast<tagENUM_UAVCMD_TYPE>(emCmdType), pParam,
                                                      nWaitTime);
    });
}

CLIENT_SDK_API int CLIENT_GetUAVMissonCount(LLONG lLoginID, tagNET_IN_UAVMISSION_COUNT* pstuInParam,
                                            tagNET_OUT_UAVMISSION_COUNT* pstuOutParam, int nWaitTime)
{
    UAV_ENTRY("CLIENT_GetUAVMissonCount");
    apiframe::LoginUse use(lLoginID);
    if (!use.Held()) {
        apiframe::RejectLogin(lLoginID);
        return -1;
    }
    const int result =
        AsRawResult::From(apimodules::Control().GetUAVMissonCount(lLoginID, pstuInParam, pstuOutParam, nWaitTime));
    use.Release();
    AsRawResult::Write(API_CALL("CLIENT_GetUAVMissonCount"), result);
    return result;
}

// Parameters and waypoints: the module's result as BOOL.
#define UAV_REQUEST(name, operation, InType, OutType)                                                         \
    CLIENT_SDK_API BOOL name(LLONG lLoginID, InType* pstuInParam, OutType* pstuOutParam, int nWaitTime)        \
    {                                                                                                         \
        UAV_ENTRY(#name);                                                                                     \
        return uavCall(API_CALL(#name), lLoginID, [&] {                                                       \
            return apimodules::Control().operation(lLoginID, pstuInParam, pstuOutParam, nWaitTime);           \
        });                                                                                                   \
    }
UAV_REQUEST(CLIENT_GetUAVParam, GetUAVParam, tagNET_IN_GET_UAVPARAM, tagNET_OUT_GET_UAVPARAM)
UAV_REQUEST(CLIENT_SetUAVParam, SetUAVParam, tagNET_IN_SET_UAVPARAM, tagNET_OUT_SET_UAVPARAM)
UAV_REQUEST(CLIENT_ReadUAVMissions, ReadUAVMissions, tagNET_IN_READ_UAVMISSION, tagNET_OUT_READ_UAVMISSION)
UAV_REQUEST(CLIENT_WriteUAVMissions, WriteUAVMissions, tagNET_IN_WRITE_UAVMISSION, tagNET_OUT_WRITE_UAVMISSION)
#undef UAV_REQUEST
#undef UAV_ENTRY
