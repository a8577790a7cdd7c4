// "ArmLink", "CheckCode", "G3G4AutoChange", "PSTNPersonServer" and
// "PSTNTestPlan".
#include "SerializerFields.h"
#include "codec/TypedConfigSerializers.h"

using namespace cfgfields;

// Reads every field from under "EventLink". The destination count is stored first and then drives
// the copy loop, so slots of byDestination at or beyond the count keep what the caller had there.
bool deserialize(const Value& table, tagCFG_ARMLINK_INFO& config)
{
    const Value& link = table["EventLink"];
    config.bMMSEnable = readFlag(link["MMSEnable"]);
    config.bNeedReport = readFlag(link["PSTNAlarmServer"]["NeedReport"]);
    const Value& destinations = link["PSTNAlarmServer"]["Destination"];
    config.nDestinationNum = fitting(destinations, 8);
    // The cast keeps only the low eight bits, so a 257 from UIntOr would be stored as 1.
    for (int i = 0; i < config.nDestinationNum; ++i)
        config.byDestination[i] = static_cast<uint8_t>(CheckedJson::UIntOr(destinations.subscript(i)));
    config.bPersonAlarmEnable = readFlag(link["PersonAlarmEnable"]);
    return true;
}

bool serialize(const tagCFG_ARMLINK_INFO& config, Value& table)
{
    Value& link = table["EventLink"];
    link["MMSEnable"] = config.bMMSEnable != 0;
    link["PSTNAlarmServer"]["NeedReport"] = config.bNeedReport != 0;
    // With a count of zero the body never runs, so no "Destination" is created and one already in
    // the table stays as it was.
    for (int i = 0; i < bounded(config.nDestinationNum, 8); ++i)
        link["PSTNAlarmServer"]["Destination"].subscript(i) = config.byDestination[i];
    link["PersonAlarmEnable"] = config.bPersonAlarmEnable != 0;
    return true;
}

bool deserialize(const Value& table, tagCFG_CHECKCODE_INFO& config)
{
    config.bEnable = readFlag(table["Enable"]);
    const Value& codes = table["Code"];
    // Anything but an array ends the read here with success: bEnable is already stored, while
    // nCodeNum and the codes keep the caller's values.
    if (!codes.isArray()) return true;
    config.nCodeNum = fitting(codes, 10);
    for (int i = 0; i < config.nCodeNum; ++i) readText(codes.subscript(i), config.szCode[i]);
    return true;
}

bool serialize(const tagCFG_CHECKCODE_INFO& config, Value& table)
{
    table["Enable"] = config.bEnable != 0;
    // "Code" is first touched inside the loop, so an empty list adds no such member.
    for (int i = 0; i < bounded(config.nCodeNum, 10); ++i) writeText(table["Code"].subscript(i), config.szCode[i]);
    return true;
}

bool deserialize(const Value& table, tagCFG_G3G4AUTOCHANGE& config)
{
    config.bEnable = readFlag(table["Enable"]);
    return true;
}

bool serialize(const tagCFG_G3G4AUTOCHANGE& config, Value& table)
{
    table["Enable"] = config.bEnable != 0;
    return true;
}

bool deserialize(const Value& table, tagCFG_PSTN_PERSON_SERVER_INFO_ALL& config)
{
    config.bEnable = readFlag(table["Enable"]);
    const Value& servers = table["Servers"];
    config.nServerCount = fitting(servers, 8);
    // Name and number are taken from the same element, so stuServers[i] always pairs the two texts
    // of entry i.
    for (int i = 0; i < config.nServerCount; ++i) {
        readText(servers.subscript(i)["Name"], config.stuServers[i].szName);
        readText(servers.subscript(i)["Number"], config.stuServers[i].szNumber);
    }
    return true;
}

bool serialize(const tagCFG_PSTN_PERSON_SERVER_INFO_ALL& config, Value& table)
{
    table["Enable"] = config.bEnable != 0;
    // Both texts go to the same index, which is the pairing the reader above relies on.
    for (int i = 0; i < bounded(config.nServerCount, 8); ++i) {
        writeText(table["Servers"].subscript(i)["Name"], config.stuServers[i].szName);
        writeText(table["Servers"].subscript(i)["Number"], config.stuServers[i].szNumber);
    }
    return true;
}

bool deserialize(const Value& table, tagCFG_PSTN_TESTPLAN_INFO& config)
{
    config.bEnable = readFlag(table["Enable"]);
    config.nPeriod = CheckedJson::IntOr(table["Period"]);
    // Read by position whatever "AlarmServer" holds.
    const Value& servers = table["AlarmServer"];
    // A missing "AlarmServer" has size 0, so the count becomes 0 and the loop is skipped. The
    // unsigned size is cast first because the bound works on int.
    config.nAlarmServerCount = bounded(static_cast<int>(servers.size()), 8);
    for (int i = 0; i < config.nAlarmServerCount; ++i) config.nAlarmServer[i] = CheckedJson::IntOr(servers.subscript(i));
    return true;
}

bool serialize(const tagCFG_PSTN_TESTPLAN_INFO& config, Value& table)
{
    table["Enable"] = config.bEnable != 0;
    table["Period"] = config.nPeriod;
    // The count is bounded again on the way out because the caller may have filled the struct by
    // hand.
    for (int i = 0; i < bounded(config.nAlarmServerCount, 8); ++i)
        table["AlarmServer"].subscript(i) = config.nAlarmServer[i];
    return true;
}
