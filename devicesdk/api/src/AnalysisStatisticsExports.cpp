// The intelligent-analysis module's statistics and analysis services:
// live traffic-flow statistics and paged searches of stored flow and
// people-counting figures; video-analysis commands and template images,
// the intelligent tracker, video-quality diagnosis and its stored results,
// and the diagnosis service's real-time projects. None is routed to the
// bridge: its logins fail the manager's check. The functions taking a
// statistics, diagnosis or find handle leave its lookup to the module.
#include "intelligent/IntelligentDevice.h"

#include "ExportFrame.h"
#include "IntelligentExportFrame.h"
#include "Modules.h"

using apiframe::Ptr;

using intelligentexport::intelligent;

namespace {

template <class Form, class Op>
typename Form::Result byIntelligentHandle(const apiframe::Call& call, Op op)
{
    return apiframe::Direct<Form>(call, [&] { return op(apimodules::Intelligent()); });
}

// The do-find trace of diagnosis results is debug-level: callers page
// through many results.
const apiframe::Call kDiagnosisPage{"CLIENT_DoFindDiagnosisResult", __LINE__, LOG_LEVEL_DEBUG};

} // namespace

CLIENT_SDK_API LLONG CLIENT_StartTrafficFluxStat(LLONG lLoginID, __NET_IN_TRAFFICFLUXSTAT* pstInParam,
                                                 __NET_OUT_TRAFFICFLUXSTAT* pstOutParam)
{
    API_ENTER("Enter CLIENT_StartTrafficFluxStat. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p.]", lLoginID,
              Ptr(pstInParam), Ptr(pstOutParam));
    return intelligent<apiframe::AsHandle>(API_CALL("CLIENT_StartTrafficFluxStat"), lLoginID,
                                           [&](CIntelligentDevice& m) {
                                               return m.StartTrafficFluxStat(lLoginID, pstInParam, pstOutParam);
                                           });
}

CLIENT_SDK_API BOOL CLIENT_StopTrafficFluxStat(LLONG lFluxStatHandle)
{
    API_ENTER("Enter CLIENT_StopTrafficFluxStat. [lFluxStatHandle=%ld.]", lFluxStatHandle);
    return byIntelligentHandle<apiframe::AsBool>(API_CALL("CLIENT_StopTrafficFluxStat"), [&](CIntelligentDevice& m) {
        return m.StopTrafficFluxStat(lFluxStatHandle);
    });
}

CLIENT_SDK_API LLONG CLIENT_StartFindFluxStat(LLONG lLoginID, __NET_IN_TRAFFICSTARTFINDSTAT* pstInParam,
                                              __NET_OUT_TRAFFICSTARTFINDSTAT* pstOutParam)
{
    API_ENTER("Enter CLIENT_StartFindFluxStat. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p.]", lLoginID,
              Ptr(pstInParam), Ptr(pstOutParam));
    return intelligent<apiframe::AsHandle>(API_CALL("CLIENT_StartFindFluxStat"), lLoginID,
                                           [&](CIntelligentDevice& m) {
                                               return m.StartFindFluxStat(lLoginID, pstInParam, pstOutParam);
                                           });
}

// The number of records delivered, 0 at the end, or -1 with the module's code.
CLIENT_SDK_API int CLIENT_DoFindFluxStat(LLONG lFindHandle, __NET_IN_TRAFFICDOFINDSTAT* pstInParam,
                                         __NET_OUT_TRAFFICDOFINDSTAT* pstOutParam)
{
    API_ENTER("Enter CLIENT_DoFindFluxStat. [lFindHandle=%ld, pstInParam=%p, pstOutParam=%p.]", lFindHandle,
              Ptr(pstInParam), Ptr(pstOutParam));
    return byIntelligentHandle<apiframe::AsValue>(API_CALL("CLIENT_DoFindFluxStat"), [&](CIntelligentDevice& m) {
        return m.DoFindFluxStat(lFindHandle, pstInParam, pstOutParam);
    });
}

CLIENT_SDK_API BOOL CLIENT_StopFindFluxStat(LLONG lFindHandle)
{
    API_ENTER("Enter CLIENT_StopFindFluxStat. [lFindHandle=%ld.]", lFindHandle);
    return byIntelligentHandle<apiframe::AsBool>(API_CALL("CLIENT_StopFindFluxStat"),
                                                 [&](CIntelligentDevice& m) { return m.StopFindFluxStat(lFindHandle); });
}

CLIENT_SDK_API LLONG CLIENT_StartFindNumberStat(LLONG lLoginID, __NET_IN_FINDNUMBERSTAT* pstInParam,
                                                __NET_OUT_FINDNUMBERSTAT* pstOutParam)
{
    API_ENTER("Enter CLIENT_StartFindNumberStat. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p.]", lLoginID,
              Ptr(pstInParam), Ptr(pstOutParam));
    return intelligent<apiframe::AsHandle>(API_CALL("CLIENT_StartFindNumberStat"), lLoginID,
                                           [&](CIntelligentDevice& m) {
                                               return m.StartFindNumberStat(lLoginID, pstInParam, pstOutParam);
                                           });
}

CLIENT_SDK_API int CLIENT_DoFindNumberStat(LLONG lFindHandle, __NET_IN_DOFINDNUMBERSTAT* pstInParam,
                                           __NET_OUT_DOFINDNUMBERSTAT* pstOutParam)
{
    API_ENTER("Enter CLIENT_DoFindNumberStat. [lFindHandle=%ld, pstInParam=%p, pstOutParam=%p.]", lFindHandle,
              Ptr(pstInParam), Ptr(pstOutParam));
    return byIntelligentHandle<apiframe::AsValue>(API_CALL("CLIENT_DoFindNumberStat"), [&](CIntelligentDevice& m) {
        return m.DoFindNumberStat(lFindHandle, pstInParam, pstOutParam);
    });
}

CLIENT_SDK_API BOOL CLIENT_StopFindNumberStat(LLONG lFindHandle)
{
    API_ENTER("Enter CLIENT_StopFindNumberStat. [lFindHandle=%ld.]", lFindHandle);
    return byIntelligentHandle<apiframe::AsBool>(API_CALL("CLIENT_StopFindNumberStat"),
                                                 [&](CIntelligentDevice& m) { return m.StopFindNumberStat(lFindHandle); });
}

CLIENT_SDK_API BOOL CLIENT_OperateVideoAnalyseDevice(LLONG lLoginID, int nChannelID, char* szCmd, void* pstInParam,
                                                     void* pstOutParam, int waittime)
{
    API_ENTER("Enter CLIENT_OperateVideoAnalyseDevice. [lLoginID=%ld, nChannelID=%d, szCmd=%s, pstInParam=%p, "
              "pstOutParam=%p, waittime=%d.]",
              lLoginID, nChannelID, apiframe::Text(szCmd), pstInParam, pstOutParam, waittime);
    // The login is checked first, so a bad login with no command is a bad login.
    return intelligent<apiframe::AsBool>(API_CALL("CLIENT_OperateVideoAnalyseDevice"), lLoginID,
                                         [&](CIntelligentDevice& m) -> long {
                                             if (!szCmd) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
                                             return m.OperateVideoAnalyseDevice(lLoginID, nChannelID, szCmd,
                                                                                pstInParam, pstOutParam, waittime);
                                         });
}

CLIENT_SDK_API BOOL CLIENT_VideoAnalyseGetTemplateImage(LLONG lLoginID,
                                                        tagNET_IN_VIDEOANALYSE_GETTEMPLATEIMAGE* pstInParam,
                                                        tagNET_OUT_VIDEOANALYSE_GETTEMPLATEIMAGE* pstOutParam,
                                                        int waittime)
{
    API_ENTER("Enter CLIENT_VideoAnalyseGetTemplateImage. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, "
              "waittime=%d.]",
              lLoginID, Ptr(pstInParam), Ptr(pstOutParam), waittime);
    return intelligent<apiframe::AsBool>(API_CALL("CLIENT_VideoAnalyseGetTemplateImage"), lLoginID,
                                         [&](CIntelligentDevice& m) {
                                             return m.VideoAnalyseGetTemplateImage(lLoginID, pstInParam, pstOutParam,
                                                                                   waittime);
                                         });
}

CLIENT_SDK_API BOOL CLIENT_VideoAnalyseSetTemplateImage(LLONG lLoginID,
                                                        tagNET_IN_VIDEOANALYSE_SETTEMPLATEIMAGE* pstInParam,
                                                        tagNET_OUT_VIDEOANALYSE_SETTEMPLATEIMAGE* pstOutParam,
                                                        int waittime)
{
    API_ENTER("Enter CLIENT_VideoAnalyseSetTemplateImage. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, "
              "waittime=%d.]",
              lLoginID, Ptr(pstInParam), Ptr(pstOutParam), waittime);
    return intelligent<apiframe::AsBool>(API_CALL("CLIENT_VideoAnalyseSetTemplateImage"), lLoginID,
                                         [&](CIntelligentDevice& m) {
                                             return m.VideoAnalyseSetTemplateImage(lLoginID, pstInParam, pstOutParam,
                                                                                   waittime);
                                         });
}

// The tracker's failures come back as FALSE with their code as the last error.
CLIENT_SDK_API BOOL CLIENT_ControlIntelliTracker(LLONG lLoginID, tagNET_IN_CONTROL_INTELLITRACKER* pstInParam,
                                                 tagNET_OUT_CONTROL_INTELLITRACKER* pstOutParam)
{
    API_ENTER("Enter CLIENT_ControlIntelliTracker. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p.]", lLoginID,
              Ptr(pstInParam), Ptr(pstOutParam));
    return intelligent<apiframe::AsBool>(API_CALL("CLIENT_ControlIntelliTracker"), lLoginID, [&](CIntelligentDevice& m) {
        return m.ControlIntelliTracker(lLoginID, pstInParam, pstOutParam);
    });
}

CLIENT_SDK_API BOOL CLIENT_StartVideoDiagnosis(LLONG lLoginID, tagNET_IN_VIDEODIAGNOSIS* pstInParam,
                                               tagNET_OUT_ATTACH_REALDIAGNOSIS* pstOutParam)
{
    API_ENTER("Enter CLIENT_StartVideoDiagnosis. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p.]", lLoginID,
              Ptr(pstInParam), Ptr(pstOutParam));
    return intelligent<apiframe::AsVerdict>(API_CALL("CLIENT_StartVideoDiagnosis"), lLoginID,
                                            [&](CIntelligentDevice& m) {
                                                return m.StartVideoDiagnosis(lLoginID, pstInParam, pstOutParam);
                                            });
}

CLIENT_SDK_API BOOL CLIENT_StopVideoDiagnosis(LLONG hDiagnosisHandle)
{
    API_ENTER("Enter CLIENT_StopVideoDiagnosis. [hDiagnosisHandle=%ld.]", hDiagnosisHandle);
    return byIntelligentHandle<apiframe::AsBool>(API_CALL("CLIENT_StopVideoDiagnosis"), [&](CIntelligentDevice& m) {
        return m.StopVideoDiagnosis(hDiagnosisHandle);
    });
}

// TRUE or FALSE, never the search handle: that reaches the caller in the
// output record.
CLIENT_SDK_API BOOL CLIENT_StartFindDiagnosisResult(LLONG lLoginID, tagNET_IN_FIND_DIAGNOSIS* pstInParam,
                                                    tagNET_OUT_FIND_DIAGNOSIS* pstOutParam)
{
    API_ENTER("Enter CLIENT_StartFindDiagnosisResult. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p.]", lLoginID,
              Ptr(pstInParam), Ptr(pstOutParam));
    return intelligent<apiframe::AsVerdict>(API_CALL("CLIENT_StartFindDiagnosisResult"), lLoginID,
                                            [&](CIntelligentDevice& m) {
                                                return m.StartFindDiagnosisResult(lLoginID, pstInParam, pstOutParam);
                                            });
}

CLIENT_SDK_API BOOL CLIENT_DoFindDiagnosisResult(LLONG hFindHandle, tagNET_IN_DIAGNOSIS_INFO* pstInParam,
                                                 tagNET_OUT_DIAGNOSIS_INFO* pstOutParam)
{
    API_LOG(LOG_LEVEL_DEBUG, 0, "Enter CLIENT_DoFindDiagnosisResult. [hFindHandle=%ld, pstInParam=%p, pstOutParam=%p.]",
            hFindHandle, Ptr(pstInParam), Ptr(pstOutParam));
    return apiframe::Direct<apiframe::AsVerdict>(kDiagnosisPage, [&] {
        return apimodules::Intelligent().DoFindDiagnosisResult(hFindHandle, pstInParam, pstOutParam);
    });
}

CLIENT_SDK_API BOOL CLIENT_StopFindDiagnosis(LLONG hFindHandle)
{
    API_ENTER("Enter CLIENT_StopFindDiagnosis. [hFindHandle=%ld.]", hFindHandle);
    return byIntelligentHandle<apiframe::AsBool>(API_CALL("CLIENT_StopFindDiagnosis"),
                                                 [&](CIntelligentDevice& m) { return m.StopFindDiagnosis(hFindHandle); });
}

CLIENT_SDK_API BOOL CLIENT_StartRealTimeProject(LLONG lLoginID, tagNET_IN_START_RT_PROJECT_INFO* pstInParam,
                                                tagNET_OUT_START_RT_PROJECT_INFO* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_StartRealTimeProject. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]",
              lLoginID, Ptr(pstInParam), Ptr(pstOutParam), nWaitTime);
    return intelligent<apiframe::AsBool>(API_CALL("CLIENT_StartRealTimeProject"), lLoginID,
                                         [&](CIntelligentDevice& m) {
                                             return m.StartRealTimeProject(lLoginID, pstInParam, pstOutParam,
                                                                           nWaitTime);
                                         });
}

CLIENT_SDK_API BOOL CLIENT_StopRealTimeProject(LLONG lLoginID, tagNET_IN_STOP_RT_PROJECT_INFO* pstInParam,
                                               tagNET_OUT_STOP_RT_PROJECT_INFO* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_StopRealTimeProject. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]",
              lLoginID, Ptr(pstInParam), Ptr(pstOutParam), nWaitTime);
    return intelligent<apiframe::AsBool>(API_CALL("CLIENT_StopRealTimeProject"), lLoginID,
                                         [&](CIntelligentDevice& m) {
                                             return m.StopRealTimeProject(lLoginID, pstInParam, pstOutParam,
                                                                          nWaitTime);
                                         });
}
