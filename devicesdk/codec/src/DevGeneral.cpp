#include "codec/DevGeneral.h"

#include <cstring>

#include "BoundedText.h"
#include "ConfigText.h"
#include "ZeroedTableFrame.h"
#include "rpc/JsonRead.h"

using DuzADE::Json::Value;
using configtext::present;

namespace {

void readGeneralTable(const Value& table, CFG_DEV_GENERAL_INFO& info)
{
    if (present(table, "LocalNo")) info.nLocalNo = CheckedJson::IntOr(CheckedJson::Member(table, "LocalNo"));
    if (present(table, "LockLoginTimes")) info.nLockLoginTimes = CheckedJson::IntOr(CheckedJson::Member(table, "LockLoginTimes"));
    if (present(table, "LoginFailLockTime"))
        info.nLoginFailLockTime = CheckedJson::IntOr(CheckedJson::Member(table, "LoginFailLockTime"));
    if (present(table, "LockLoginEnable"))
        info.bLockLoginEnable = jsonread::truthy(CheckedJson::Member(table, "LockLoginEnable")) ? 1 : 0;
    configtext::readPresent(table, "MachineName", info.szMachineName);
    configtext::readPresent(table, "MachineAddress", info.szMachineAddress);
    configtext::readPresent(table, "MachineGroup", info.szMachineGroup);
    configtext::readPresent(table, "MachineID", info.szMachineID);
}

// The machine identifier is the device's own: read, never sent back.
void writeGeneralTable(const CFG_DEV_GENERAL_INFO& info, Value& root)
{
    root["LocalNo"] = info.nLocalNo;
    root["LockLoginTimes"] = info.nLockLoginTimes;
    root["LoginFailLockTime"] = info.nLoginFailLockTime;
    root["LockLoginEnable"] = static_cast<unsigned int>(info.bLockLoginEnable);
    setText(root["MachineName"], info.szMachineName);
    setText(root["MachineAddress"], info.szMachineAddress);
    setText(root["MachineGroup"], info.szMachineGroup);
}

} // namespace

int VideoAnalyze_IntellectiveDevGeneral_Parse(const char* json, void* out, unsigned int outSize, unsigned int*)
{
    return zeroedtable::parse<CFG_DEV_GENERAL_INFO>(json, out, outSize, readGeneralTable);
}

int VideoAnalyze_IntellectiveDevGeneral_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    return zeroedtable::pack<CFG_DEV_GENERAL_INFO>(in, inSize, json, outSize, writeGeneralTable);
}
