/* Configuration files to and from a device, as files with progress or as
 * one JSON text in memory, and web requests passed through to a device.
 * Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_CONFIGFILESDK_H
#define STROVIN_DEVICESDK_CONFIGFILESDK_H

#include "devicesdk/ConfigFileRecordsSdk.h"

CLIENT_SDK_ASSERT(sizeof(tagNET_IN_TRANSMIT_INFO) == 40, "tagNET_IN_TRANSMIT_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_TRANSMIT_INFO) == 32, "tagNET_OUT_TRANSMIT_INFO");

typedef struct tagNET_IN_TRANSMIT_INFO tagNET_IN_TRANSMIT_INFO;
typedef struct tagNET_OUT_TRANSMIT_INFO tagNET_OUT_TRANSMIT_INFO;

/* Progress of an export or import: handle, total, count or state, user value. */
typedef void (*fConfigFileProgress)(LLONG lHandle, uint32_t dwTotalSize, uint32_t dwCount, LLONG dwUser);

CLIENT_SDK_API LLONG CLIENT_ExportConfigFile(LLONG lLoginID, int emConfigFileType, char* szSavedFilePath,
                                             fConfigFileProgress cbDownLoadPos, LLONG dwUserData);
CLIENT_SDK_API BOOL CLIENT_StopExportCfgFile(LLONG lExportHandle);
/* `param` is reserved. */
CLIENT_SDK_API LLONG CLIENT_ImportConfigFile(LLONG lLoginID, char* szFileName, fConfigFileProgress cbUploadPos,
                                             LLONG dwUserData, unsigned int param);
CLIENT_SDK_API BOOL CLIENT_StopImportCfgFile(LLONG lImportHandle);
CLIENT_SDK_API BOOL CLIENT_ImportConfigFileJson(LLONG lLoginID, char* pSendBuf, int nSendBufLen, void* reserved,
                                                int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_ExportConfigFileJson(LLONG lLoginID, char* pOutBuffer, int maxlen, int* pRetlen,
                                                void* reserved, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_TransmitInfoForWeb(LLONG lLoginID, char* szInBuffer, unsigned int dwInBufferSize,
                                              char* szOutBuffer, unsigned int dwOutBufferSize, void* pReserved,
                                              int waittime);
CLIENT_SDK_API BOOL CLIENT_TransmitInfoForWebEx(LLONG lLoginID, tagNET_IN_TRANSMIT_INFO* pInParam,
                                                tagNET_OUT_TRANSMIT_INFO* pOutParam, int nWaittime);

#endif /* STROVIN_DEVICESDK_CONFIGFILESDK_H */
