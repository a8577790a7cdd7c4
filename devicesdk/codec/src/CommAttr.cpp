#include "codec/CommAttr.h"

#include <string>

#include "codec/CfgHelpers.h"
#include "rpc/JsonRead.h"

namespace {

const int arrBaud[] = {300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
const int arrDataBit[] = {5, 6, 7, 8};
const char* const arrPatity[] = {"None", "Odd", "Even", "Mark", "Space"};
const char* const arrStopBit[] = {"1", "1.5", "2"};

template <class T, size_t N, class Equal>
unsigned char indexOf(const T (&table)[N], Equal equal)
{
    for (size_t i = 0; i < N; ++i)
        if (equal(table[i])) return static_cast<unsigned char>(i);
    return 0;
}

template <class T, size_t N>
void packEntry(DuzADE::Json::Value& value, int position, const T (&table)[N], unsigned char index)
{
    if (index < N) value.subscript(position) = table[index];
}

} // namespace

bool ParseCommAttr(const DuzADE::Json::Value& value, tagCFG_COMM_PROP& prop)
{
    prop = tagCFG_COMM_PROP{};
    if (!value.isArray() || value.size() < 4) return false;
    ReadCommAttrElements(value, prop);
    return true;
}

void ReadCommAttrElements(const DuzADE::Json::Value& value, tagCFG_COMM_PROP& prop)
{
    const int baud = CfgAsInt(value.subscript(0));
    const int dataBits = CfgAsInt(value.subscript(1));
    const std::string parity = CheckedJson::StringOrBoolText(value.subscript(2));
    const std::string stopBits = CheckedJson::StringOrBoolText(value.subscript(3));
    prop.byBaudRate = indexOf(arrBaud, [&](int entry) { return entry == baud; });
    prop.byDataBit = indexOf(arrDataBit, [&](int entry) { return entry == dataBits; });
    prop.byParity = indexOf(arrPatity, [&](const char* entry) { return parity == entry; });
    prop.byStopBit = indexOf(arrStopBit, [&](const char* entry) { return stopBits == entry; });
}

bool PacketCommAttr(const tagCFG_COMM_PROP& prop, DuzADE::Json::Value& value)
{
    packEntry(value, 0, arrBaud, prop.byBaudRate);
    packEntry(value, 1, arrDataBit, prop.byDataBit);
    packEntry(value, 2, arrPatity, prop.byParity);
    packEntry(value, 3, arrStopBit, prop.byStopBit);
    return true;
}
