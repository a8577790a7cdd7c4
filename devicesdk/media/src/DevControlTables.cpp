#include "media/DevControlTables.h"

#include <cstring>

namespace {

const char* const kRecEvent[] = {"", "Alarm"};
const char* const kConnectType[] = {"", "Net", "RS232", "RS485"};
const char* const kParity[] = {"None", "Odd", "Even", "Mark", "Space"};
const char* const kStopBit[] = {"1", "1.5", "2"};
const char* const kConnectProt[] = {"", "NONE", "POS"};
const char* const kPtzAction[] = {"", "Scan", "Preset", "Pattern", "Tour"};

template <size_t N>
constexpr NameTable table(const char* const (&rows)[N])
{
    return {rows, N};
}

} // namespace

const NameTable s_recEventZlw418 = table(kRecEvent);
const NameTable PosMng::s_connectType = table(kConnectType);
const NameTable PosMng::s_parity = table(kParity);
const NameTable PosMng::s_stopBit = table(kStopBit);
const NameTable PosMng::s_connectProt = table(kConnectProt);
const NameTable strPtzAction = table(kPtzAction);

int TableTextToValue(const NameTable& table, const char* text)
{
    if (!text) return 0;
    for (size_t i = 0; i < table.count; ++i)
        if (strcmp(table.rows[i], text) == 0) return static_cast<int>(i);
    return 0;
}

const char* TableValueToText(const NameTable& table, int value)
{
    return value >= 1 && static_cast<size_t>(value) < table.count ? table.rows[value] : "";
}
