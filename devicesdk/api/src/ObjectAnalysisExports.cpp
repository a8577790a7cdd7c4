// Structured-object analysis and external-sensor searches: the calls that
// name a login run with the manager's reference on it; searches and
// subscriptions are looked up by their handles in their modules.
#include "intelligent/ExternalSensorManager.h"
#include "intelligent/ObjectStructlizeManager.h"

#include "ExportFrame.h"
#include "Modules.h"

CLIENT_SDK_API BOOL CLIENT_DetectObjectStructlize(LLONG lLoginID, const tagNET_IN_OBJECTSTRUCTLIZE_DETECT_PIC* pstInParam, tagNET_OUT_OBJECTSTRUCTLIZE_DETECT_PIC* pstOutParam,
                                                  int nWaitTime)
{
    API_ENTER("Enter CLIENT_DetectObjectStructlize. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]",
              lLoginID, pstInParam, pstOutParam, nWaitTime);
    return apiframe::OnLoginUnbridged<apiframe::AsBool>(API_CALL("CLIENT_DetectObjectStructlize"), lLoginID, [&] {
        return apimodules::ObjectStructlize().DetectObjectStructlize(
            lLoginID, pstInParam,
            pstOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_StartFindObjectStructlize(LLONG lLoginID, const tagNET_IN_STARTFIND_OBJECTSTRUCTLIZE* pstInParam, tagNET_OUT_STARTFIND_OBJECTSTRUCTLIZE* pstOutParam,
                                                     int nWaitTime)
{
    API_ENTER("Enter CLIENT_StartFindObjectStructlize. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]",
              lLoginID, pstInParam, pstOutParam, nWaitTime);
    return apiframe::OnLoginUnbridged<apiframe::AsBool>(API_CALL("CLIENT_StartFindObjectStructlize"), lLoginID, [&] {
        return apimodules::ObjectStructlize().StartFindObjectStructlize(
            lLoginID, pstInParam,
            pstOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_DoFindObjectStructlize(const tagNET_IN_DOFIND_OBJECTSTRUCTLIZE* pstInParam, tagNET_OUT_DOFIND_OBJECTSTRUCTLIZE* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_DoFindObjectStructlize. [pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]", pstInParam,
              pstOutParam, nWaitTime);
    return apiframe::Direct<apiframe::AsBool>(API_CALL("CLIENT_DoFindObjectStructlize"), [&] {
        return apimodules::ObjectStructlize().DoFindObjectStructlize(
            pstInParam,
            pstOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_StopFindObjectStructlize(LLONG lFindHandle)
{
    API_ENTER("Enter CLIENT_StopFindObjectStructlize. [lFindHandle=%ld.]", lFindHandle);
    return apiframe::Direct<apiframe::AsBool>(API_CALL("CLIENT_StopFindObjectStructlize"), [&] {
        return apimodules::ObjectStructlize().StopFindObjectStructlize(lFindHandle);
    });
}

CLIENT_SDK_API LLONG CLIENT_AttachObjectStructlizeFindState(LLONG lLoginID, const tagNET_IN_OBJECTSTRUCTLIZE_FIND_STATE* pstInParam,
                                                            tagNET_OUT_OBJECTSTRUCTLIZE_FIND_STATE* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_AttachObjectStructlizeFindState. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, "
              "nWaitTime=%d.]",
              lLoginID, pstInParam, pstOutParam, nWaitTime);
    return apiframe::OnLoginUnbridged<apiframe::AsHandle>(API_CALL("CLIENT_AttachObjectStructlizeFindState"), lLoginID, [&] {
        return apimodules::ObjectStructlize().AttachObjectStructlizeFindState(
            lLoginID, pstInParam,
            pstOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_DetachObjectStructlizeFindState(LLONG lAttachHandle)
{
    API_ENTER("Enter CLIENT_DetachObjectStructlizeFindState. [lAttachHandle=%ld.]", lAttachHandle);
    return apiframe::Direct<apiframe::AsVerdict>(API_CALL("CLIENT_DetachObjectStructlizeFindState"), [&] {
        return apimodules::ObjectStructlize().DetachObjectStructlizeFindState(lAttachHandle);
    });
}

CLIENT_SDK_API LLONG CLIENT_StartFindExternalSensor(LLONG lLoginID, const tagNET_IN_STARTFIND_EXTERNALSENSOR* pstInParam, tagNET_OUT_STARTFIND_EXTERNALSENSOR* pstOutParam,
                                                    int nWaitTime)
{
    API_ENTER("Enter CLIENT_StartFindExternalSensor. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]",
              lLoginID, pstInParam, pstOutParam, nWaitTime);
    return apiframe::OnLoginUnbridged<apiframe::AsHandle>(API_CALL("CLIENT_StartFindExternalSensor"), lLoginID, [&] {
        return apimodules::ExternalSensors().StartFindExternalSensor(
            lLoginID, pstInParam,
            pstOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_DoFindExternalSensor(LLONG lFindHandle, const tagNET_IN_DOFIND_EXTERNALSENSOR* pstInParam, tagNET_OUT_DOFIND_EXTERNALSENSOR* pstOutParam,
                                                int nWaitTime)
{
    API_ENTER("Enter CLIENT_DoFindExternalSensor. [lFindHandle=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]",
              lFindHandle, pstInParam, pstOutParam, nWaitTime);
    return apiframe::Direct<apiframe::AsBool>(API_CALL("CLIENT_DoFindExternalSensor"), [&] {
        return apimodules::ExternalSensors().DoFindExternalSensor(
            lFindHandle, pstInParam,
            pstOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_StopFindExternalSensor(LLONG lFindHandle)
{
    API_ENTER("Enter CLIENT_StopFindExternalSensor. [lFindHandle=%ld.]", lFindHandle);
    return apiframe::Direct<apiframe::AsBool>(API_CALL("CLIENT_StopFindExternalSensor"), [&] {
        return apimodules::ExternalSensors().StopFindExternalSensor(lFindHandle);
    });
}
