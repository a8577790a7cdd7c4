// Typed configuration by operate type: the checks of the caller's structure
// array, the handler map filled once by the constructor, the protocol
// questions the handlers ask, and the peer that binds the handler chains to
// this module's routes and the manager's answers.
#include <cstring>
#include <memory>

#include "CfgChains.h"
#include "NewConfigLog.h"
#include "newconfig/DevNewConfig.h"
#include "newconfig/DeviceAbility.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ProductDefinition.h"

namespace {
const int kInfoCameraAttribute = 100;

uint32_t sizeAt(const void* buffer, uint64_t offset)
{
    uint32_t size = 0;
    memcpy(&size, static_cast<const unsigned char*>(buffer) + offset, sizeof size);
    return size;
}

using JsonRoute = int (CDevNewConfig::*)(long, const int&, const tagNET_EM_CFG_OPERATE_TYPE&, void*,
                                         const unsigned int&, const unsigned int&, const int&, int*);
using BinaryRoute = int (CDevNewConfig::*)(long, const int&, const tagNET_EM_CFG_OPERATE_TYPE&, void*,
                                           const unsigned int&, const unsigned int&, const int&);
struct RouteMember {
    CfgRoute route;
    JsonRoute json;
    BinaryRoute binary;
};

constexpr RouteMember kRouteMembers[] = {
    {CfgRoute::VideoWidget, &CDevNewConfig::ConfigVideoWidget, nullptr},
    {CfgRoute::EncodeByF6, &CDevNewConfig::ConfigEncodeByF6, nullptr},
    {CfgRoute::CaptureCfg, nullptr, &CDevNewConfig::ConfigCaptureCfg},
    {CfgRoute::SnapEnableCfg, nullptr, &CDevNewConfig::ConfigSnapEnableCfg},
    {CfgRoute::Encode, &CDevNewConfig::ConfigEncode, nullptr},
    {CfgRoute::VideoOSDCfg, nullptr, &CDevNewConfig::ConfigVideoOSDCfg},
    {CfgRoute::JsonInfo, &CDevNewConfig::ConfigJsonInfo, nullptr},
    {CfgRoute::VideoInOptionsJson, &CDevNewConfig::ConfigVideoInOptionsJson, nullptr},
    {CfgRoute::VideoInOptionsBin, nullptr, &CDevNewConfig::ConfigVideoInOptionsBin},
    {CfgRoute::VideoInColor, nullptr, &CDevNewConfig::ConfigVideoInColor},
    {CfgRoute::JsonInfoByF5, &CDevNewConfig::ConfigJsonInfoByF5, nullptr},
    {CfgRoute::IndexJson, &CDevNewConfig::ConfigIndexJson, nullptr},
};

constexpr bool indexedByRoute()
{
    for (size_t i = 0; i < sizeof kRouteMembers / sizeof kRouteMembers[0]; ++i)
        if (static_cast<size_t>(kRouteMembers[i].route) != i) return false;
    return true;
}
static_assert(indexedByRoute(), "the route members stand at their route's index");

class ModulePeer : public CfgChainPeer {
public:
    ModulePeer(CDevNewConfig& module, CManager* manager) : m_module(module), m_manager(manager) {}

    int Protocol(long login, unsigned int direction, const char* name, int waitTime) override
    {
        if (!m_manager) return -1;
        const char* method = direction == 1 ? "configManager.setConfig" : "configManager.getConfig";
        return m_manager->QuerySupportProtocol(login, 0, waitTime, method, name);
    }
    bool TryOlder(long login, int error) override { return m_module.isNeedTryWith2thProto(login, error); }
    bool F5Config(long login, const char* name) override { return m_module.isSupportF5Config(login, name); }
    int CameraAttribute(long login, unsigned int* hasAttr, int waitTime) override
    {
        return m_module.isSupportCameraAttribute(login, hasAttr, waitTime);
    }
    int DeviceType(long login) override
    {
        auto* device = reinterpret_cast<afk_device_s*>(login);
        return device ? device->type(device) : 0;
    }
    int Route(CfgRoute route, const CfgCall& c, int* restart) override
    {
        const RouteMember& member = kRouteMembers[static_cast<int>(route)];
        if (member.json)
            return (m_module.*member.json)(c.login, c.channel, c.type, c.array, c.count, c.direction, c.waitTime,
                                           restart);
        return (m_module.*member.binary)(c.login, c.channel, c.type, c.array, c.count, c.direction, c.waitTime);
    }

private:
    CDevNewConfig& m_module;
    CManager* m_manager;
};

} // namespace

CDevNewConfig::CDevNewConfig(CManager* manager) : m_pManager(manager)
{
    for (unsigned int i = 0; i < kCfgChainRowCount; ++i) {
        const CfgChainRow& row = kCfgChainRows[i];
        tagCfgFuncInfo::Get get;
        tagCfgFuncInfo::Set set;
        if (row.chain == CfgChain::Secure) {
            get = [this, &row](long login, const int& channel, void* array, const unsigned int& count,
                               const int& waitTime) {
                return SecureConfig(login, channel, row.type, array, count, false, waitTime, nullptr);
            };
            set = [this, &row](long login, const int& channel, void* array, const unsigned int& count,
                               const int& waitTime, int* restart) {
                return SecureConfig(login, channel, row.type, array, count, true, waitTime, restart);
            };
        } else {
            get = [this, &row](long login, const int& channel, void* array, const unsigned int& count,
                               const int& waitTime) {
                ModulePeer peer(*this, m_pManager);
                return RunCfgChain(peer, row, {login, channel, row.type, array, count, 0, waitTime, nullptr});
            };
            if (row.hasSet)
                set = [this, &row](long login, const int& channel, void* array, const unsigned int& count,
                                   const int& waitTime, int* restart) {
                    ModulePeer peer(*this, m_pManager);
                    return RunCfgChain(peer, row, {login, channel, row.type, array, count, 1, waitTime, restart});
                };
        }
        InsertNodeToCfgFuncMap(row.type, get, set);
    }
}

void CDevNewConfig::InsertNodeToCfgFuncMap(tagNET_EM_CFG_OPERATE_TYPE type, tagCfgFuncInfo::Get get,
                                           tagCfgFuncInfo::Set set)
{
    tagCfgFuncInfo& info = m_mapCfgFunc[static_cast<uint32_t>(type)];
    info.pfnGet = std::move(get);
    info.pfnSet = std::move(set);
}

void CDevNewConfig::FindCfgFuncByCfgType(tagNET_EM_CFG_OPERATE_TYPE type, tagCfgFuncInfo& info) const
{
    auto found = m_mapCfgFunc.find(static_cast<uint32_t>(type));
    if (found != m_mapCfgFunc.end()) info = found->second;
}

int CDevNewConfig::getStructArrayCountWithdwSize(const void* buffer, const unsigned int& size)
{
    if (size <= 3) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                 "input buffer size is less than sizeof(DWORD)");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const uint32_t structSize = sizeAt(buffer, 0);
    if (structSize == 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_BAD_SIZE), "structSize less than zero");
        return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    }
    const int count = static_cast<int>(size / structSize);
    if (count <= 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "nCnt is less or equal to Zero");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return count;
}

bool CDevNewConfig::isValidStructSize(const void* buffer, const int& count, unsigned int bufferSize)
{
    if (!buffer || count <= 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                 "nCnt is less or equal to Zero or pStructBuff is NULL");
        return false;
    }
    const uint32_t first = sizeAt(buffer, 0);
    int failed = static_cast<int32_t>(first) > 0 ? -1 : 0;
    for (int i = 1; failed < 0 && i < count; ++i) {
        const uint64_t offset = static_cast<uint64_t>(i) * first;
        // An element whose size field would reach past the buffer fails
        // without being read.
        if (offset + sizeof(uint32_t) > bufferSize || sizeAt(buffer, offset) != first) failed = i;
    }
    if (failed < 0) return true;
    NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
             "input struct size is less or equal to zero or not same to before in index %d", failed);
    return false;
}

namespace {

// The checks both directions share; the number of structures or an error.
int checkedCount(long login, const void* buffer, unsigned int size, bool write)
{
    if (!login) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_HANDLE), "input lLoginID is NULL");
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!buffer) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                 write ? "input szInBuffer is NULL" : "input szOutBuffer is NULL");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (size == 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                 write ? "input dwInBufferSize is less than or equal 0"
                       : "input dwOutBufferSize is less than or equal 0");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const int count = CDevNewConfig::getStructArrayCountWithdwSize(buffer, size);
    if (count <= 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, count, "get Struct Array Count With dwSize failed!");
        return count;
    }
    if (!CDevNewConfig::isValidStructSize(buffer, count, size)) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "struct size is not valid!");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return count;
}

int notOffered(tagNET_EM_CFG_OPERATE_TYPE type)
{
    NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_NOT_SUPPORTED), "duzade don't support this operator %d",
             static_cast<int>(type));
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

} // namespace

int CDevNewConfig::GetConfig(long login, tagNET_EM_CFG_OPERATE_TYPE type, const int& channel, void* outBuffer,
                             const unsigned int& outBufferSize, const int& waitTime)
{
    const int count = checkedCount(login, outBuffer, outBufferSize, false);
    if (count <= 0) return count;
    tagCfgFuncInfo info;
    FindCfgFuncByCfgType(type, info);
    if (!info.pfnGet) return notOffered(type);
    return info.pfnGet(login, channel, outBuffer, static_cast<unsigned int>(count), waitTime);
}

int CDevNewConfig::SetConfig(long login, tagNET_EM_CFG_OPERATE_TYPE type, const int& channel, void* inBuffer,
                             const unsigned int& inBufferSize, int* restart, const int& waitTime)
{
    const int count = checkedCount(login, inBuffer, inBufferSize, true);
    if (count <= 0) return count;
    tagCfgFuncInfo info;
    FindCfgFuncByCfgType(type, info);
    if (!info.pfnSet) return notOffered(type);
    return info.pfnSet(login, channel, inBuffer, static_cast<unsigned int>(count), waitTime, restart);
}

bool CDevNewConfig::isNeedTryWith2thProto(long login, const int& error)
{
    if (!login) return false;
    if (error == static_cast<int>(CLIENT_ERR_BUFFER_TOO_SMALL)) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000005), "No enough buffer to save json");
        return false;
    }
    if (DeviceAbility(login).framework()) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90040004),
                 "Device config json err, but this device support framework!");
        return false;
    }
    return true;
}

bool CDevNewConfig::isSupportF5Config(long login, const char* name)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (!device) return false;
    if (device->channelcount(device) > 16 || DeviceAbility(login).olderTextProtocol()) return IsF5Config(name) == 1;
    return false;
}

int CDevNewConfig::isSupportCameraAttribute(long login, unsigned int* hasAttr, int waitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (!device || !m_pManager) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (m_pManager->IsSupportF6(login, 4000) != 1) {
        NCFG_LOG(LOG_LEVEL_INFO, 0, "This device is not support F6");
        return 0;
    }
    if (m_pManager->IsGetCameraAttribute(login)) {
        std::lock_guard<std::mutex> lock(m_cameraAttrMutex);
        auto known = m_nCameraAttrUnsupported.find(device);
        if (hasAttr) *hasAttr = known != m_nCameraAttrUnsupported.end() && known->second == 1 ? 0 : 1;
        return 1;
    }
    auto definition = std::make_unique<tagQX_PRODUCTION_DEFNITION>();
    definition->dwSize = sizeof *definition;
    if (MatrixFunMdl().QueryProductionDefinition(login, definition.get(), waitTime) < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, 0, "Failed to query productions definition");
        return 0;
    }
    int asked = 1;
    device->set_info(device, kInfoCameraAttribute, &asked);
    const bool supported = definition->bCameraAttribute == 1;
    {
        std::lock_guard<std::mutex> lock(m_cameraAttrMutex);
        m_nCameraAttrUnsupported[device] = supported ? 0 : 1;
    }
    if (hasAttr) *hasAttr = supported ? 1 : 0;
    return 1;
}
