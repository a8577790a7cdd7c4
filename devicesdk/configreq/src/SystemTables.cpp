// "Locales", "Language", "General", "AutoMaintain" and "Comm". "Locales" and
// "General" each join two records: the first pass converts the first record,
// the second adds the other record's members to the first pass's table.
#include "SerialLine.h"
#include "TableConverters.h"
#include "config/LanguageNames.h"
#include "config/LegacySystemStructures.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

namespace fix {

namespace {

const char* const kDatePatterns[] = {"yyyy-MM-dd", "MM-dd-yyyy", "dd-MM-yyyy"};

const int kMaxPorts = 16;
const int kProtocolNames = 10;

using Attributes = QXDEV_SYSTEM_ATTR_CFG;
using Machine = __QXDEV_MACHINE_CFG;
const Field kMachine[] = {
    FIX_FIELD("MachineName", Text, Machine, szMachineName),
    FIX_FIELD("MachineAddress", Text, Machine, szMachineAddress),
};

// The two passes of a joined table: which pass this is, and for the second
// the first pass's table to start from. -1 for a pass that cannot run.
int startPass(const Context& context, Json& table)
{
    const PROTOCOL_FIX_INFO& info = context.info;
    if (info.nMergeStep == 0) return 0;
    if (info.nMergeStep != 1 || !info.szMergeJson) return kRefused;
    Json first;
    if (!DuzADE::Json::ReadText(info.szMergeJson, strlen(info.szMergeJson), first)) return kRefused;
    if (!first["params"]["table"].isNull()) table = first["params"]["table"];
    return 1;
}

const char* const kDstEnds[] = {"DSTStart", "DSTEnd"};

void packDst(Json& table, const QXDEV_DST_CFG& dst)
{
    const QXDEV_DST_POINT* points[] = {&dst.stDSTStart, &dst.stDSTEnd};
    const bool byWeek = dst.stDSTStart.nWeek != 0 || dst.stDSTEnd.nWeek != 0;
    for (int i = 0; i < 2; ++i) {
        Json& end = table[kDstEnds[i]];
        end["Year"] = byWeek ? 0 : points[i]->nYear;
        end["Week"] = byWeek ? points[i]->nWeek : 0;
        end["Month"] = points[i]->nMonth;
        end["Day"] = points[i]->nDay;
        end["Hour"] = points[i]->nHour;
        end["Minute"] = points[i]->nMinute;
    }
}

void storeInteger(const Json& value, int32_t& field)
{
    if (isInteger(value)) field = CheckedJson::IntOr(value);
}

void parseDst(const Json& table, QXDEV_DST_CFG& dst)
{
    QXDEV_DST_POINT* points[] = {&dst.stDSTStart, &dst.stDSTEnd};
    const bool byWeek = CheckedJson::IntOr(table["DSTStart"]["Week"]) != 0 || CheckedJson::IntOr(table["DSTEnd"]["Week"]) != 0;
    for (int i = 0; i < 2; ++i) {
        const Json& end = table[kDstEnds[i]];
        if (byWeek) storeInteger(end["Week"], points[i]->nWeek);
        else {
            storeInteger(end["Year"], points[i]->nYear);
            points[i]->nWeek = 0;
        }
        storeInteger(end["Month"], points[i]->nMonth);
        storeInteger(end["Day"], points[i]->nDay);
        storeInteger(end["Hour"], points[i]->nHour);
        storeInteger(end["Minute"], points[i]->nMinute);
    }
}

} // namespace

int Packet_Locales(const Context& context, Json& table)
{
    if (!context.binary()) return kRefused;
    const int pass = startPass(context, table);
    if (pass == 0) {
        const Attributes* attributes = context.source<Attributes>();
        if (!attributes) return kRefused;
        const int date = attributes->byDateFormat <= 1 ? attributes->byDateFormat : 2;
        table["TimeFormat"] =
            std::string(kDatePatterns[date]) + (attributes->byTimeFormat == 0 ? " HH:mm:ss" : " hh:mm:ss");
        table["DSTEnable"] = attributes->byDSTEnable != 0;
        return kDone;
    }
    const QXDEV_DST_CFG* dst = context.source<QXDEV_DST_CFG>();
    if (pass < 0 || !dst) return kRefused;
    packDst(table, *dst);
    return kDone;
}

int Parse_Locales(const Context& context, const Json& table)
{
    if (context.info.nMergeStep == 1) {
        QXDEV_DST_CFG* dst = context.target<QXDEV_DST_CFG>();
        if (!dst) return kRefused;
        parseDst(table, *dst);
        return kDone;
    }
    Attributes* attributes = context.target<Attributes>();
    if (context.info.nMergeStep != 0 || !attributes) return kRefused;
    const std::string format = text(table["TimeFormat"]);
    for (int i = 0; i < 3; ++i)
        if (format.find(kDatePatterns[i]) != std::string::npos) {
            attributes->byDateFormat = static_cast<uint8_t>(i);
            break;
        }
    if (format.find("HH") != std::string::npos) attributes->byTimeFormat = 0;
    else if (format.find("hh") != std::string::npos) attributes->byTimeFormat = 1;
    if (Present(table, "DSTEnable")) attributes->byDSTEnable = jsonread::truthy(table["DSTEnable"]) ? 1 : 0;
    return kDone;
}

int Packet_Language(const Context& context, Json& table)
{
    const Attributes* attributes = context.source<Attributes>();
    if (!attributes) return kRefused;
    if (attributes->byLanguage < 38) table = kDeviceLanguages[attributes->byLanguage];
    return kDone;
}

int Parse_Language(const Context& context, const Json& table)
{
    Attributes* attributes = context.target<Attributes>();
    if (!attributes) return kRefused;
    const int index = indexOf(kDeviceLanguages, 38, CheckedJson::TextOr(table), true);
    if (index >= 0) attributes->byLanguage = static_cast<uint8_t>(index);
    return kDone;
}

int Packet_General(const Context& context, Json& table)
{
    if (!context.binary()) return kRefused;
    const int pass = startPass(context, table);
    if (pass == 0) {
        const Machine* machine = context.source<Machine>();
        if (!machine) return kRefused;
        packFields(table, machine, kMachine);
        return kDone;
    }
    const Attributes* attributes = context.source<Attributes>();
    if (pass < 0 || !attributes) return kRefused;
    table["LocalNo"] = attributes->wDevNo;
    return kDone;
}

int Parse_General(const Context& context, const Json& table)
{
    if (context.info.nMergeStep == 1) {
        Attributes* attributes = context.target<Attributes>();
        if (!attributes) return kRefused;
        const unsigned int number = CheckedJson::UIntOr(table["LocalNo"]);
        if (number != 0) attributes->wDevNo = static_cast<uint16_t>(number);
        return kDone;
    }
    Machine* machine = context.target<Machine>();
    if (context.info.nMergeStep != 0 || !machine) return kRefused;
    for (const Field& field : kMachine)
        if (table[field.key].isString()) parseFields(table, machine, &field, 1);
    return kDone;
}

int Packet_AutoMaintain(const Context& context, Json& table)
{
    const QXDEV_AUTOMT_CFG* maintain = context.source<QXDEV_AUTOMT_CFG>();
    if (!maintain) return kRefused;
    table["AutoRebootDay"] = CReqConfigProtocolFix::DateFix_2To3(maintain->byAutoRebootDay);
    table["AutoRebootHour"] = maintain->byAutoRebootTime;
    return kDone;
}

int Parse_AutoMaintain(const Context& context, const Json& table)
{
    QXDEV_AUTOMT_CFG* maintain = context.target<QXDEV_AUTOMT_CFG>();
    if (!maintain) return kRefused;
    if (Present(table, "AutoRebootDay"))
        maintain->byAutoRebootDay =
            static_cast<uint8_t>(CReqConfigProtocolFix::DateFix_3To2(CheckedJson::IntOr(table["AutoRebootDay"])));
    if (Present(table, "AutoRebootHour"))
        maintain->byAutoRebootTime = static_cast<uint8_t>(CheckedJson::IntOr(table["AutoRebootHour"]));
    return kDone;
}

int Packet_Comm(const Context& context, Json& table)
{
    const QXDEV_COMM_CFG_EX* comm = context.source<QXDEV_COMM_CFG_EX>();
    if (!comm) return kRefused;
    const int count = comm->dwCommNum < kMaxPorts ? static_cast<int>(comm->dwCommNum) : kMaxPorts;
    for (int i = 0; i < count; ++i) {
        const QX_SERIAL_SETTING& port = comm->stComms[i];
        Json& element = table.subscript(i);
        packAttribute(element["Attribute"], port);
        // An index past the structure's names names no protocol.
        if (port.byProtocol < kProtocolNames) putText(element["ProtocolName"], comm->szProtocolName[port.byProtocol]);
        else element["ProtocolName"] = "";
    }
    return kDone;
}

int Parse_Comm(const Context& context, const Json& table)
{
    QXDEV_COMM_CFG_EX* comm = context.target<QXDEV_COMM_CFG_EX>();
    if (!comm) return kRefused;
    if (!table.isArray()) return kDone;
    const int count = static_cast<int>(table.size()) < kMaxPorts ? static_cast<int>(table.size()) : kMaxPorts;
    const int names = comm->dwProtocolNum < 0 ? 0 : comm->dwProtocolNum < kProtocolNames ? comm->dwProtocolNum
                                                                                           : kProtocolNames;
    for (int i = 0; i < count; ++i) {
        const Json& element = table.subscript(i);
        QX_SERIAL_SETTING& port = comm->stComms[i];
        const Json& attribute = element["Attribute"];
        if (!attribute.isNull()) parseAttribute(attribute, port);
        if (!Present(element, "ProtocolName")) continue;
        const int slot = protocolSlot(comm->szProtocolName, names, text(element["ProtocolName"]));
        if (slot >= 0) port.byProtocol = static_cast<uint8_t>(slot);
    }
    return kDone;
}

} // namespace fix
