#include "codec/DevGeneral.h"

#include <cstring>

#include "BoundedText.h"
#include "ConfigText.h"
#include "rpc/JsonRead.h"

using DuzADE::Json::Value;
using configtext::present;
using jsonread::member;

int VideoAnalyze_IntellectiveDevGeneral_Parse(const char* json, void* out, unsigned int outSize, unsigned int*)
{
    if (!json || !out || outSize < sizeof(CFG_DEV_GENERAL_INFO)) return 0;
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) return 0;
    auto& info = *static_cast<CFG_DEV_GENERAL_INFO*>(out);
    if (present(table, "LocalNo")) info.nLocalNo = jsonread::toInt(member(table, "LocalNo"));
    if (present(table, "LockLoginTimes")) info.nLockLoginTimes = jsonread::toInt(member(table, "LockLoginTimes"));
    if (present(table, "LoginFailLockTime"))
        info.nLoginFailLockTime = jsonread::toInt(member(table, "LoginFailLockTime"));
    if (present(table, "LockLoginEnable"))
        info.bLockLoginEnable = jsonread::toBool(member(table, "LockLoginEnable")) ? 1 : 0;
    configtext::readPresent(table, "MachineName", info.szMachineName);
    configtext::readPresent(table, "MachineAddress", info.szMachineAddress);
    configtext::readPresent(table, "MachineGroup", info.szMachineGroup);
    configtext::readPresent(table, "MachineID", info.szMachineID);
    return 1;
}

// The machine identifier is the device's own: read, never sent back.
int VideoAnalyze_IntellectiveDevGeneral_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    if (!in || !json || inSize < sizeof(CFG_DEV_GENERAL_INFO)) return 0;
    memset(json, 0, outSize);
    const auto& info = *static_cast<const CFG_DEV_GENERAL_INFO*>(in);
    Value root;
    root["LocalNo"] = info.nLocalNo;
    root["LockLoginTimes"] = info.nLockLoginTimes;
    root["LoginFailLockTime"] = info.nLoginFailLockTime;
    root["LockLoginEnable"] = static_cast<unsigned int>(info.bLockLoginEnable);
    setText(root["MachineName"], info.szMachineName);
    setText(root["MachineAddress"], info.szMachineAddress);
    setText(root["MachineGroup"], info.szMachineGroup);
    return configtext::finish(root, json, outSize);
}
