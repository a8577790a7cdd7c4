// Record marks, the mobile police terminal, and the withdrawn names that
// old callers still link against.
#include "config/DevConfig.h"
#include "media/record/FileOPerate.h"

#include "LoginVariants.h"
#include "Modules.h"

using apiframe::AsBool;

namespace {

const int kLogWithdrawn = static_cast<int>(0x90000010);

template <class Op>
long onMarks(Op op)
{
    return family::on(variant::InSlot<CFileOPerate>(ModuleSlot::FileOPerate), op);
}

// A police-terminal request of the legacy configuration on the login's device.
template <class Op>
BOOL policeCall(const apiframe::Call& call, LLONG login, Op op)
{
    return variant::OnManagerLogin<AsBool>(call, login, [&] {
        return family::on(family::devConfig(), [&](CDevConfig& m) { return op(m, variant::DeviceOf(login)); });
    });
}

// What a withdrawn function does with whatever it is given.
long withdrawn()
{
    API_LOG(LOG_LEVEL_ERROR, kLogWithdrawn, "Use cut function!");
    g_Manager.SetLastError(CLIENT_ERR_NOT_SUPPORTED);
    return 0;
}

} // namespace

CLIENT_SDK_API BOOL CLIENT_SetMarkFile(LLONG lLoginID, const tagNET_IN_SET_MARK_FILE* pInParam,
                                       tagNET_OUT_SET_MARK_FILE* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_SetMarkFile. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              pInParam, pOutParam, nWaitTime);
    return variant::OnLogin<AsBool>(API_CALL("CLIENT_SetMarkFile"), lLoginID, variant::Refusal::Traced, [&] {
        return onMarks([&](CFileOPerate& m) { return m.SetMarkFile(lLoginID, pInParam, pOutParam, nWaitTime); });
    });
}

CLIENT_SDK_API BOOL CLIENT_SetMarkFileByTime(LLONG lLoginID, const tagNET_IN_SET_MARK_FILE_BY_TIME* pInParam,
                                             tagNET_OUT_SET_MARK_FILE_BY_TIME* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_SetMarkFileByTime. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              pInParam, pOutParam, nWaitTime);
    return variant::OnManagerLogin<AsBool>(API_CALL("CLIENT_SetMarkFileByTime"), lLoginID, [&] {
        return onMarks(
            [&](CFileOPerate& m) { return m.SetMarkFileByTime(lLoginID, pInParam, pOutParam, nWaitTime); });
    });
}

CLIENT_SDK_API BOOL CLIENT_GetMarkInfo(LLONG lLoginID, const tagNET_IN_GET_MARK_INFO* pInParam,
                                       tagNET_OUT_GET_MARK_INFO* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetMarkInfo. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              pInParam, pOutParam, nWaitTime);
    return variant::OnManagerLogin<AsBool>(API_CALL("CLIENT_GetMarkInfo"), lLoginID, [&] {
        return onMarks([&](CFileOPerate& m) { return m.GetMarkInfo(lLoginID, pInParam, pOutParam, nWaitTime); });
    });
}

CLIENT_SDK_API BOOL CLIENT_RecMngCtrlZlw418(LLONG lLoginID, const tagNET_IN_REC_MNG_CTRL_ZLW418* pstRecIn,
                                            tagNET_OUT_REC_MNG_CTRL_ZLW418* pstRecOut, int nWaitTime)
{
    API_ENTER("Enter CLIENT_RecMngCtrlZlw418. [lLoginID=%ld, pstRecIn=%p, pstRecOut=%p, nWaitTime=%d.]", lLoginID,
              pstRecIn, pstRecOut, nWaitTime);
    return policeCall(API_CALL("CLIENT_RecMngCtrlZlw418"), lLoginID, [&](CDevConfig& m, afk_device_s* d) {
        return m.RecMngCtrlZlw418(d, pstRecIn, pstRecOut, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_GetMPTStatus(LLONG lLoginID, const tagNET_IN_GET_MPT_STATUS* pInParam,
                                        tagNET_OUT_GET_MPT_STATUS* pOutParam, int dwWaitTime)
{
    API_ENTER("Enter CLIENT_GetMPTStatus. [pInParam=%p, pOutParam=%p, dwWaitTime=%d.]", pInParam, pOutParam,
              dwWaitTime);
    return policeCall(API_CALL("CLIENT_GetMPTStatus"), lLoginID, [&](CDevConfig& m, afk_device_s* d) {
        return m.GetMPTStatus(d, pInParam, pOutParam, dwWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_WritePoliceID(LLONG lLoginID, const tagNET_IN_WRITE_POLICE_ID* pInParam,
                                         tagNET_OUT_WRITE_POLICE_ID* pOutParam, int dwWaitTime)
{
    API_ENTER("Enter CLIENT_WritePoliceID. [pInParam=%p, pOutParam=%p, dwWaitTime=%d.]", pInParam, pOutParam,
              dwWaitTime);
    return policeCall(API_CALL("CLIENT_WritePoliceID"), lLoginID, [&](CDevConfig& m, afk_device_s* d) {
        return m.WritePoliceID(d, pInParam, pOutParam, dwWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_MarkMPTRecordFile(LLONG lLoginID, const tagNET_IN_MARK_MPT_RECORD_FILE* pInParam,
                                             tagNET_OUT_MARK_MPT_RECORD_FILE* pOutParam, int dwWaitTime)
{
    API_ENTER("Enter MarkMPTRecordFile. [pInParam=%p, pOutParam=%p, dwWaitTime=%d.]", pInParam, pOutParam,
              dwWaitTime);
    return policeCall(API_CALL("MarkMPTRecordFile"), lLoginID, [&](CDevConfig& m, afk_device_s* d) {
        return m.MarkMPTRecordFile(d, pInParam, pOutParam, dwWaitTime);
    });
}

CLIENT_SDK_API LLONG CLIENT_VT_RegisterVto(LLONG, void*, void*, int) { return withdrawn(); }

CLIENT_SDK_API BOOL CLIENT_VT_UnRegisterVto(LLONG, void*, void*, int) { return static_cast<BOOL>(withdrawn()); }

CLIENT_SDK_API BOOL CLIENT_ControlSpecialDevice(LLONG, int, void*, void*, int)
{
    return static_cast<BOOL>(withdrawn());
}
