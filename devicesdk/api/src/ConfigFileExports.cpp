// Configuration files exported and imported through the extended
// configuration, and web requests passed through the typed configuration.
#include <cstdint>

#include "configex/DevConfigEx.h"
#include "newconfig/DevNewConfig.h"
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/FieldPeripheralSdk.h"
#include "devicesdk/FilesSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/PosSdk.h"
#include "devicesdk/TrafficSdk.h"

#include "ExportFrame.h"
#include "Modules.h"

using apiframe::Bridge;

namespace {

// The in-memory configuration pack: a login the manager does not know is
// refused without an error line; the module's BOOL is returned as it is.
template <class Op>
BOOL configPack(const apiframe::Call& call, LLONG login, Op op)
{
    apiframe::LoginUse use(login);
    if (!use.Held()) {
        g_Manager.SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return FALSE;
    }
    const BOOL result = op() ? TRUE : FALSE;
    use.Release();
    apiframe::AsVerdict::Write(call, result);
    return result;
}

template <class Op>
LLONG fileHandle(const apiframe::Call& call, LLONG login, Op op)
{
    return apiframe::OnLogin<apiframe::AsHandle>(call, login, Bridge::None, apiframe::NoBridge{}, op);
}

} // namespace

CLIENT_SDK_API LLONG CLIENT_ExportConfigFile(LLONG lLoginID, int emConfigFileType, char* szSavedFilePath,
                                             fConfigFileProgress cbDownLoadPos, LLONG dwUserData)
{
    API_ENTER("Enter CLIENT_ExportConfigFile. [lLoginID=%ld, emConfigFileType=%d, szSavedFilePath=%s, "
              "cbDownLoadPos=%p, dwUserData=%p.]",
              lLoginID, emConfigFileType, apiframe::Text(szSavedFilePath), apiframe::Ptr(cbDownLoadPos),
              apiframe::Ptr(dwUserData));
    return fileHandle(API_CALL("CLIENT_ExportConfigFile"), lLoginID, [&] {
        return apimodules::ConfigEx().ExportConfigFile(lLoginID, emConfigFileType, szSavedFilePath, cbDownLoadPos,
                                                       dwUserData);
    });
}

CLIENT_SDK_API BOOL CLIENT_StopExportCfgFile(LLONG lExportHandle)
{
    API_ENTER("Enter CLIENT_StopExportCfgFile. [lExportHandle=%ld.]", lExportHandle);
    return apiframe::Direct<apiframe::AsBool>(API_CALL("CLIENT_StopExportCfgFile"), [&] {
        return apimodules::ConfigEx().StopExportCfgFile(lExportHandle);
    });
}

CLIENT_SDK_API LLONG CLIENT_ImportConfigFile(LLONG lLoginID, char* szFileName, fConfigFileProgress cbUploadPos,
                                             LLONG dwUserData, unsigned int param)
{
    API_ENTER("Enter CLIENT_ImportConfigFile. [lLoginID=%ld, szFileName=%s, cbUploadPos=%p, dwUserData=%p, "
              "param=%u.]",
              lLoginID, apiframe::Text(szFileName), apiframe::Ptr(cbUploadPos), apiframe::Ptr(dwUserData), param);
    return apiframe::OnLogin<apiframe::AsHandle>(
        API_CALL("CLIENT_ImportConfigFile"), lLoginID, Bridge::Refused, apiframe::NoBridge{}, [&] {
            return apimodules::ConfigEx().ImportConfigFile(lLoginID, szFileName, cbUploadPos, dwUserData);
        });
}

CLIENT_SDK_API BOOL CLIENT_StopImportCfgFile(LLONG lImportHandle)
{
    API_ENTER("Enter CLIENT_StopImportCfgFile. [lImportHandle=%ld.]", lImportHandle);
    return apiframe::Direct<apiframe::AsBool>(API_CALL("CLIENT_StopImportCfgFile"), [&] {
        return apimodules::ConfigEx().StopImportCfgFile(lImportHandle);
    });
}

CLIENT_SDK_API BOOL CLIENT_ImportConfigFileJson(LLONG lLoginID, char* pSendBuf, int nSendBufLen, void* reserved,
                                                int nWaitTime)
{
    API_ENTER("Enter CLIENT_ImportConfigFileJson. [lLoginID=%ld, pSendBuf=%p, nSendBufLen=%d, reserved=%p, "
              "nWaitTime=%d.]",
              lLoginID, static_cast<void*>(pSendBuf), nSendBufLen, reserved, nWaitTime);
    if (g_AVDuzADEMgr.IsDeviceValid(lLoginID)) {
        g_Manager.SetLastError(CLIENT_ERR_NOT_SUPPORTED);
        return FALSE;
    }
    return configPack(API_CALL("CLIENT_ImportConfigFileJson"), lLoginID, [&] {
        return apimodules::ConfigEx().ImportConfigFileF6(lLoginID, pSendBuf, nSendBufLen, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_ExportConfigFileJson(LLONG lLoginID, char* pOutBuffer, int maxlen, int* pRetlen,
                                                void* reserved, int nWaitTime)
{
    API_ENTER("Enter CLIENT_ExportConfigFileJson. [lLoginID=%ld, pOutBuffer=%p, maxlen=%d, pRetlen=%p, reserved=%p, "
              "nWaitTime=%d.]",
              lLoginID, static_cast<void*>(pOutBuffer), maxlen, static_cast<void*>(pRetlen), reserved, nWaitTime);
    return configPack(API_CALL("CLIENT_ExportConfigFileJson"), lLoginID, [&] {
        return apimodules::ConfigEx().ExportConfigFileF6(lLoginID, pOutBuffer, maxlen, pRetlen, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_TransmitInfoForWeb(LLONG lLoginID, char* szInBuffer, unsigned int dwInBufferSize,
                                              char* szOutBuffer, unsigned int dwOutBufferSize, void* pReserved,
                                              int waittime)
{
    API_ENTER("Enter CLIENT_TransmitInfoForWeb. [lLoginID=%ld, szInBuffer=%p, dwInBufferSize=%u, szOutBuffer=%p, "
              "dwOutBufferSize=%u, pReserved=%p, waittime=%d.]",
              lLoginID, static_cast<void*>(szInBuffer), dwInBufferSize, static_cast<void*>(szOutBuffer),
              dwOutBufferSize, pReserved, waittime);
    apiframe::LoginUse use(lLoginID);
    if (!use.Held()) {
        apiframe::RejectLogin(lLoginID);
        API_LOG(LOG_LEVEL_ERROR, apiframe::kLogInvalidHandle, "Invalid device handle");
        return FALSE;
    }
    const int r = apimodules::NewConfig().TransmitInfoForWeb(lLoginID, szInBuffer, dwInBufferSize, szOutBuffer,
                                                             dwOutBufferSize, waittime, nullptr, nullptr,
                                                             static_cast<tagNET_TRANSMIT_EXT_INFO*>(pReserved));
    use.Release();
    if (r < 0) API_LOG(LOG_LEVEL_ERROR, apiframe::kLogModuleFailed, "Sdk excute TransmitInfoForWeb error");
    const BOOL result = apiframe::AsBool::From(r);
    apiframe::AsBool::Write(API_CALL("CLIENT_TransmitInfoForWeb"), result);
    return result;
}

CLIENT_SDK_API BOOL CLIENT_TransmitInfoForWebEx(LLONG lLoginID, tagNET_IN_TRANSMIT_INFO* pInParam,
                                                tagNET_OUT_TRANSMIT_INFO* pOutParam, int nWaittime)
{
    API_ENTER("Enter CLIENT_TransmitInfoForWebEx. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaittime=%d.]", lLoginID,
              static_cast<void*>(pInParam), static_cast<void*>(pOutParam), nWaittime);
    return apiframe::OnLogin<apiframe::AsBool>(
        API_CALL("CLIENT_TransmitInfoForWebEx"), lLoginID, Bridge::None, apiframe::NoBridge{}, [&] {
            const int r = apimodules::NewConfig().TransmitInfoForWebEx(lLoginID, pInParam, pOutParam, nWaittime);
            if (r < 0)
                API_LOG(LOG_LEVEL_ERROR, apiframe::kLogModuleFailed, "SDK excute CLIENT_TransmitInfoForWebEx error, errorCode: %d",
                        r);
            return r;
        });
}
