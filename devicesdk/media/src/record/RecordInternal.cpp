// The record module's shared helpers: device information, the function
// information block, binary queries and media sessions.
#include <algorithm>
#include <cstdio>
#include <new>

#include "Jsoncpp/DuzADEJson.h"

#include "RecordInternal.h"
#include "manager/Manager.h"
#include "manager/TransferSessions.h"
#include "qxdvr/dvrdevice/dvrconnect.h"
#include "qxdvr/dvrinterface.h"

namespace recordmdl {

char* NewRequestText(const Json::Value& root, int& len)
{
    len = 0;
    const std::string text = DuzADE::Json::WriteText(root);
    auto* out = new (std::nothrow) char[text.size() + 1];
    if (!out) return nullptr;
    memcpy(out, text.c_str(), text.size() + 1);
    len = static_cast<int>(text.size());
    return out;
}

int DeviceInt(afk_device_s* device, int which)
{
    int value = 0;
    if (device && device->get_info) device->get_info(device, which, &value);
    return value;
}

FunctionInfo CachedFunctionInfo(afk_device_s* device)
{
    FunctionInfo info;
    if (device && device->get_info) device->get_info(device, 59, info.block);
    return info;
}

FunctionInfo ReadFunctionInfo(CManager& manager, afk_device_s* device, int waitMs)
{
    FunctionInfo info = CachedFunctionInfo(device);
    const bool known = std::any_of(std::begin(info.block), std::end(info.block), [](unsigned char b) { return b; });
    if (known) return info;
    int returned = 0;
    if (manager.ModuleHooks().GetDevFunctionInfo(reinterpret_cast<long>(device), 26, reinterpret_cast<char*>(info.block),
                                                 kAbilityBytes, &returned, waitMs) >= 0 &&
        returned > 0)
        device->set_info(device, 59, info.block);
    return info;
}

// The binary query of a window: the caller's choices, the device's search
// option and its extended-record capability.
afk_query_record_s MakeQuery(int channel, int type, const NET_TIME& start, const NET_TIME& end, const char* card,
                             uint32_t bTime, int option, bool extended)
{
    afk_query_record_s query{};
    query.nChannel = channel;
    query.nRecordType = type;
    query.stStartTime = start;
    query.stEndTime = end;
    if (card) snprintf(query.szCardNo, sizeof query.szCardNo, "%s", card);
    query.bEndTimeAsExt = bTime ? 1 : 0;
    query.byRecordFileProtocol = static_cast<uint8_t>(option);
    query.bExtendedRecord = extended ? 1 : 0;
    return query;
}

ITransferSessions* Sessions(CManager& manager)
{
    return dynamic_cast<ITransferSessions*>(manager.Module(ModuleSlot::DevConfigEx));
}

int OpenSession(CManager& manager, afk_device_s* device, int channel, int kind, afk_connect_param_t& conn)
{
    afk_connect_param_t login{};
    device->get_info(device, 28, &login);
    conn.nNetType = login.nNetType;
    conn.nSubConnKind = kind;
    conn.lEngine = manager.GetEngine();
    ITransferSessions* config = Sessions(manager);
    return config ? config->SetupSession(reinterpret_cast<long>(device), channel, &conn, kind)
                  : code(CLIENT_ERR_NOT_SUPPORTED);
}

void CloseSessionLater(CManager& manager, afk_device_s* device, uint32_t connectId)
{
    if (ITransferSessions* config = Sessions(manager))
        config->AsyncDestroySession(reinterpret_cast<long>(device), static_cast<int>(connectId));
}

void CloseSession(CManager& manager, afk_device_s* device, uint32_t connectId)
{
    if (ITransferSessions* config = Sessions(manager))
        config->DestroySession(reinterpret_cast<long>(device), static_cast<int>(connectId));
}

} // namespace recordmdl
