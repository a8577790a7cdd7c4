// Read-only services: the factory default of the encode plan, read with
// "configManager.getDefault", and the event linkage query.
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "ElementCopy.h"
#include "JsonValueRules.h"
#include "NewConfigLog.h"
#include "TableReply.h"
#include "TableRequest.h"
#include "manager/LoginDevice.h"
#include "manager/Manager.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/EncodeConfigSdk.h"
#include "newconfig/DevNewConfig.h"
#include "newconfig/EventLinkHook.h"
#include "rpc/ImageSizes.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"

using DuzADE::Json::Value;

namespace {
const uint64_t kDefaultBytesPerChannel = 512;
const char kEventLinkMethod[] = "eventManager.getEventLink";

// A member present in the entry overwrites the plan's field; an absent one
// keeps what the previous entry left there.
void readPlan(const Value& entry, tagNET_ENCODE_PLAN_INFO& plan)
{
    plan.bEnable = 1;
    if (!entry["ExpectTime"].isNull()) plan.nExpectTime = CheckedJson::UIntOr(entry["ExpectTime"]);
    if (!entry["Resolution"].isNull())
        plan.emResolution = ParseResolutionString(CheckedJson::StringOrBoolText(entry["Resolution"]).c_str());
    if (!entry["BitRate"].isNull()) plan.nBitRate = CheckedJson::UIntOr(entry["BitRate"]);
    if (!entry["PacketSize"].isNull()) plan.nPacketSize = CheckedJson::UIntOr(entry["PacketSize"]);
}

} // namespace

int CDevNewConfig::GetDefaultConfig(long lLoginID, tagNET_EM_CFG_OPERATE_TYPE emCfgOpType, int nChannelID,
                                    void* lpOutBuffer, unsigned int dwOutBufferSize, int nWaitTime)
{
    if (!lLoginID) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "input lLoginID is NULL");
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!lpOutBuffer || dwOutBufferSize == 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001),
                 "lpOutBuffer is NULL, or dwOutBufferSize is less than or equal 0");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const int count = getStructArrayCountWithdwSize(lpOutBuffer, dwOutBufferSize);
    if (count <= 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "get Struct Array Count With dwSize failed!");
        return count < 0 ? count : static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (emCfgOpType != NET_EM_CFG_ENCODEPLAN) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Input Config operator type %d is unknown",
                 static_cast<int>(emCfgOpType));
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    }
    return DefaultConfigJsonInfo(lLoginID, nChannelID, emCfgOpType, lpOutBuffer, count, nWaitTime);
}

int CDevNewConfig::DefaultConfigJsonInfo(long lLoginID, int nChannelID, tagNET_EM_CFG_OPERATE_TYPE emCfgOpType,
                                         void* pCfgBuffer, int nCount, int nWaitTime)
{
    afk_device_s* device = LoginDevice(lLoginID);
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid Login Handle %ld", lLoginID);
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!pCfgBuffer || nCount <= 0 || elementcopy::sizeOf(pCfgBuffer) < 4) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "pCfgBuffer=%p is invalid", pCfgBuffer);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    char name[64] = {};
    if (!GetCmdByOpreateType(name, emCfgOpType)) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "The operate type is invalid:%d",
                 static_cast<int>(emCfgOpType));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const bool oneChannel = IsConfigWithChannel(name) && nChannelID != -1;
    const int channels = device->channelcount ? device->channelcount(device) : 0;
    const uint64_t size =
        oneChannel ? kDefaultBytesPerChannel : kDefaultBytesPerChannel * static_cast<uint64_t>(channels > 0 ? channels : 1);
    std::unique_ptr<char[]> buffer(size > 0xffffffffu ? nullptr : new (std::nothrow) char[size]());
    if (!buffer) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), "malloc pJsonBuf failed!, size is %llu",
                 static_cast<unsigned long long>(size));
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    int returned = 0;
    const int read = GetDefaultConfigJsonInfo(lLoginID, name, nChannelID, buffer.get(),
                                              static_cast<unsigned int>(size), &returned, nWaitTime);
    if (read < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003), "call GetDefaultConfigJsonInfo failed!");
        return read;
    }
    // Never more entries than whole structures in the caller's buffer.
    unsigned int entries = oneChannel ? 1u : static_cast<unsigned int>(returned > 0 ? returned : 0);
    if (entries > static_cast<unsigned int>(nCount)) entries = static_cast<unsigned int>(nCount);
    Value table;
    if (!DuzADE::Json::ReadText(buffer.get(), strnlen(buffer.get(), size), table)) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90003004), "Return JSON error");
        return static_cast<int>(CLIENT_ERR_REPLY_NOT_JSON);
    }
    if (table.isNull()) {
        NCFG_LOG(LOG_LEVEL_INFO, 0, "No config");
        return 0;
    }
    if (emCfgOpType != NET_EM_CFG_ENCODEPLAN) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "emCfgOpType=%d is invalid for get",
                 static_cast<int>(emCfgOpType));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    char* elements = static_cast<char*>(pCfgBuffer);
    const uint32_t stride = elementcopy::sizeOf(elements);
    tagNET_ENCODE_PLAN_INFO plan{};
    plan.dwSize = sizeof plan;
    if (table.isObject()) {
        readPlan(table, plan);
        elementcopy::toCaller(plan, elements);
    } else if (table.isArray()) {
        for (unsigned int i = 0; i < entries; ++i) {
            const Value& entry = table[i];
            if (entry.isNull())
                plan.bEnable = 0;
            else
                readPlan(entry, plan);
            elementcopy::toCaller(plan, elements + static_cast<size_t>(i) * stride);
        }
    }
    return read;
}

int CDevNewConfig::GetDefaultConfigJsonInfo(long lLoginID, const char* szCommand, int nChannelID, char* szOutBuffer,
                                            unsigned int dwOutBufferSize, int* pCount, int nWaitTime)
{
    const int checked = checkLoginAndChannel(m_pManager, lLoginID, nChannelID, false);
    if (checked < 0) return checked;
    if (!szOutBuffer || !szCommand) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "szOutBuffer=%p is invalid",
                 static_cast<void*>(szOutBuffer));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (dwOutBufferSize == 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "dwOutBufferSize is zero");
        return 0;
    }
    const int channelChecked = checkLoginAndChannel(m_pManager, lLoginID, nChannelID, true);
    if (channelChecked < 0) return channelChecked;
    afk_device_s* device = LoginDevice(lLoginID);
    const unsigned int sequence = NextSequence();
    Value root;
    root["method"] = "configManager.getDefault";
    root["params"]["name"] = szCommand;
    if (nChannelID >= 0 && IsConfigWithChannel(szCommand)) root["params"]["channel"] = nChannelID;
    root["id"] = sequence * 256u + 20u;
    unsigned int session = 0;
    device->get_info(device, 5, &session);
    root["session"] = session;
    std::string request = DuzADE::Json::WriteText(root);
    const int replySize = dwOutBufferSize > 0x7fffffffu ? 0x7fffffff : static_cast<int>(dwOutBufferSize);
    tagNET_TRANSMIT_EXT_INFO ext{};
    ext.dwSize = 32;
    int replyLen = 0, error = 0, restart = 0;
    const int result = SysConfigInfo_Json(lLoginID, &request[0], sequence, szOutBuffer, replySize, &replyLen, &error,
                                          &restart, nWaitTime, &ext);
    if (result < 0) return result;
    const int taken = takeTableReply(szOutBuffer, static_cast<size_t>(replySize), pCount, true);
    return taken < 0 ? taken : result;
}

int CDevNewConfig::GetEventLink(long lLoginID, const tagNET_IN_EVENT_LINK* pInParam, tagNET_OUT_EVENT_LINK* pOutParam,
                                int nWaitTime)
{
    if (!lLoginID || !pInParam || !pOutParam) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001),
                 "lLoginID is null or pInParam is null or pOutParam is null");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (elementcopy::sizeOf(pInParam) == 0 || elementcopy::sizeOf(pOutParam) == 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "pInParam->dwSize = 0 or pOutParam->dwSize = 0");
        return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    }
    if (m_pManager->IsDeviceValid(LoginDevice(lLoginID), 0) < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid Login Handle %ld", lLoginID);
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!MatrixFunMdl().IsMethodSupported(lLoginID, kEventLinkMethod, 0)) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "device isnot support %s", kEventLinkMethod);
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    }
    return EventLinkExchangeInUse()(*m_pManager, lLoginID, pInParam, pOutParam, nWaitTime);
}
