// Record marks over the device's "storage" and "StorageFunc" services.
#include <cstdio>
#include <cstring>

#include "RecordMarkJson.h"
#include "Platform/SdkLog.h"
#include "manager/Manager.h"
#include "media/record/FileOPerate.h"
#include "rpc/ProtocolManager.h"
#include "rpc/ReqRes.h"

namespace {
// The device control that marks a record on devices without the JSON method.
const int kMarkRecordControl = 201;

bool missing(const void* in, const void* out)
{
    if (in && out) return false;
    SDK_LOG(LOG_LEVEL_ERROR, CLIENT_ERR_INVALID_PARAM, "Parameter is null, pInParam = %p, pOutParam = %p", in, out);
    return true;
}

// A typed call on `object` that checks the device lists the method and
// leaves no remote instance behind.
template <class In, class Out>
int call(const char* object, long lLoginID, int nWaitTime, const In& in, Out& out, const char* method)
{
    CProtocolManager manager(object, lLoginID, nWaitTime, 0);
    manager.ListMethod(true);
    manager.Destroy(false);
    return manager.RequestResponse(in, out, method);
}

NET_TIME_EX extended(const NET_TIME& time)
{
    return NET_TIME_EX{time.dwYear, time.dwMonth, time.dwDay, time.dwHour, time.dwMinute, time.dwSecond, 0, 0, 0};
}

} // namespace

bool GetSpecialBitsValue(uint8_t value, int low, int high, uint8_t* result)
{
    if (!result || low < 1 || low > high || high > 8) return false;
    const unsigned int width = static_cast<unsigned int>(high - low + 1);
    *result = static_cast<uint8_t>((value >> (low - 1)) & ((1u << width) - 1));
    return true;
}

int CFileOPerate::SetMarkFile(long lLoginID, const tagNET_IN_SET_MARK_FILE* pInParam,
                              tagNET_OUT_SET_MARK_FILE* pOutParam, int nWaitTime)
{
    if (missing(pInParam, pOutParam)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (pInParam->dwSize == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, CLIENT_ERR_INVALID_PARAM, "Parameter is null, pInParam = %p, pOutParam = %p", pInParam,
                pOutParam);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    tagNET_IN_SET_MARK_FILE in{};
    in.dwSize = sizeof in;
    if (!_ParamConvert(*pInParam, in)) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    return in.bByName ? SetMarkFileByName(lLoginID, &in, pOutParam, nWaitTime)
                      : SetMarkFileByTimeEx(lLoginID, &in, pOutParam, nWaitTime);
}

int CFileOPerate::SetMarkFileByName(long lLoginID, const tagNET_IN_SET_MARK_FILE* pInParam,
                                    tagNET_OUT_SET_MARK_FILE* pOutParam, int nWaitTime)
{
    if (missing(pInParam, pOutParam)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_IN_SET_MARK_FILE in{};
    in.dwSize = sizeof in;
    if (!_ParamConvert(*pInParam, in)) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    MarkByName request{};
    request.dwSize = sizeof request;
    if (in.nNameType == 1) {
        uint8_t disk = 0, partition = 0;
        const auto byte = static_cast<uint8_t>(in.nDiskNo);
        GetSpecialBitsValue(byte, 4, 8, &disk);
        GetSpecialBitsValue(byte, 1, 3, &partition);
        snprintf(request.szFileName, sizeof request.szFileName, "QXFS%d-%d-%d", disk, partition, in.nClusterNo);
    } else {
        memcpy(request.szFileName, in.szFileName, sizeof request.szFileName);
        request.szFileName[sizeof request.szFileName - 1] = '\0';
    }
    if (request.szFileName[0] == '\0') {
        SDK_LOG(LOG_LEVEL_ERROR, CLIENT_ERR_INVALID_PARAM, "Parameter FileName  is null, pInParam = %p, pOutParam = %p",
                pInParam, pOutParam);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    request.bMark = in.byFlag == 1;
    return call("storage", lLoginID, nWaitTime, request, *pOutParam, "markFile");
}

int CFileOPerate::SetMarkFileByTimeEx(long lLoginID, const tagNET_IN_SET_MARK_FILE* pInParam,
                                      tagNET_OUT_SET_MARK_FILE* pOutParam, int nWaitTime)
{
    if (missing(pInParam, pOutParam)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_IN_SET_MARK_FILE_BY_TIME request{};
    request.dwSize = sizeof request;
    request.nChannel = pInParam->nChannel;
    request.stuStartTime = extended(pInParam->stuStartTime);
    request.stuEndTime = extended(pInParam->stuEndTime);
    request.bFlag = pInParam->byFlag == 1;
    tagNET_OUT_SET_MARK_FILE_BY_TIME out{sizeof out};
    const int result = call("StorageFunc", lLoginID, nWaitTime, request, out, "markFile");
    if (result != static_cast<int>(CLIENT_ERR_NOT_OFFERED)) return result;
    // The record command's record: the channel, the first 124 bytes of the
    // file name, then the input's times, disk, cluster and flag bytes.
    unsigned char record[196] = {};
    memcpy(record, &pInParam->nChannel, 4);
    memcpy(record + 4, pInParam->szFileName, 124);
    memcpy(record + 128, reinterpret_cast<const unsigned char*>(pInParam) + 276, 68);
    return m_pManager->ModuleHooks().ControlDevice(*m_pManager, lLoginID, kMarkRecordControl, record, nWaitTime);
}

int CFileOPerate::SetMarkFileByTime(long lLoginID, const tagNET_IN_SET_MARK_FILE_BY_TIME* pInParam,
                                    tagNET_OUT_SET_MARK_FILE_BY_TIME* pOutParam, int nWaitTime)
{
    if (missing(pInParam, pOutParam)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return call("StorageFunc", lLoginID, nWaitTime, *pInParam, *pOutParam, "markFile");
}

int CFileOPerate::GetMarkInfo(long lLoginID, const tagNET_IN_GET_MARK_INFO* pInParam,
                              tagNET_OUT_GET_MARK_INFO* pOutParam, int nWaitTime)
{
    if (missing(pInParam, pOutParam)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return call("StorageFunc", lLoginID, nWaitTime, *pInParam, *pOutParam, "getMarkInfo");
}
