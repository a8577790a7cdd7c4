#include "ProxyOptionRows.h"

#include "NATTraver/ICEAgent.h"
#include "NATTraver/ProxyLog.h"
#include "Tou/TouDefs.h"

namespace Velkor {
namespace Tou {

namespace {
enum OptionKind { optionFlag, optionPositive };

struct OptionRow {
    OptionKind kind;
    int defaultValue;
    const char* setLine;
    const char* invalidLine;  // positive options only
};

const OptionRow kRows[kStoredOptions] = {
    {optionFlag, 1, "set config[PortGuess] value[%d]\r\n", nullptr},
    {optionPositive, static_cast<int>(PROXY_SESSION_MTU), "set config [Mtu] value[%d]\r\n", "[MTU] invalid value[%d]\r\n"},
    {optionFlag, 1, "set config[Upnp] value[%d]\r\n", nullptr},
    {optionFlag, 1, "set config[Relay] value[%d]\r\n", nullptr},
    {optionPositive, static_cast<int>(PTCP_THREAD_DEFAULT_NUM), "set config[Ptcp Thread Num] value[%d]\r\n",
     "[Ptcp Thread Num] invalid value[%d]\r\n"},
    {optionPositive, static_cast<int>(SESSION_RECV_BUF_SIZE), "set config[Session Recv Buffer] value[%d]\r\n",
     "[Session Recv Buffer] invalid value[%d]\r\n"},
    {optionPositive, static_cast<int>(PTCP_SEND_BUF_SIZE), "set config[PTCP Send Buffer] value[%d]\r\n",
     "[PTCP Send Buffer] invalid value[%d]\r\n"},
    {optionPositive, static_cast<int>(PTCP_RECV_BUF_SIZE), "set config[PTCP Recv Buffer] value[%d]\r\n",
     "[PTCP Recv Buffer] invalid value[%d]\r\n"},
    {optionPositive, static_cast<int>(SESSION_SEND_BUF_SIZE), "set config[Session Send Buffer] value[%d]\r\n",
     "[Session Send Buffer] invalid value[%d]\r\n"},
    {optionFlag, 1, "set config[Local] value[%d]\r\n", nullptr},
    {optionFlag, 1, "set config[Link Switch] value[%d]\r\n", nullptr},
    // Off unless the device is configured for it: a peer must not retune the device end.
    {optionFlag, 0, "set config[Remote Command] value[%d]\r\n", nullptr},
    {optionFlag, 1, "set config[MultiHolePunch] value[%d]\r\n", nullptr},
};

bool exists(unsigned existing, unsigned index) { return index < kStoredOptions && (existing & (1u << index)) != 0; }
}  // namespace

void defaultOptions(int* values) {
    for (unsigned i = 0; i < kStoredOptions; ++i)
        values[i] = kRows[i].defaultValue;
}

OptionStore storeOption(unsigned existing, int* values, unsigned index, int value, const char* source) {
    if (!exists(existing, index))
        return optionNotStored;
    const OptionRow& row = kRows[index];
    if (row.kind == optionPositive && value <= 0) {
        PROXY_LOG(source, 2, row.invalidLine, value);
        return optionRefused;
    }
    values[index] = row.kind == optionFlag ? (value != 0 ? 1 : 0) : value;
    PROXY_LOG(source, 4, row.setLine, value);
    return optionStored;
}

int readOption(unsigned existing, const int* values, unsigned index, const char* source) {
    if (exists(existing, index))
        return values[index];
    PROXY_LOG(source, 1, "Invalid option[%u].\r\n", index);
    return -1;
}

bool setIceRangeOption(ProxyOption option, int value, const char* source) {
    switch (option) {
    case proxyOptionIceDefaultRange:
        NATTraver::IICEAgent::setOldFlowRange(static_cast<unsigned>(value));
        PROXY_LOG(source, 4, "set config[IceDefaultRange] value[%d]\r\n", value);
        return true;
    case proxyOptionIceConeVsSymmRange:
        NATTraver::IICEAgent::setConeVsSymmRange(static_cast<unsigned>(value));
        PROXY_LOG(source, 4, "set config[IceConeVsSymmRange] value[%d]\r\n", value);
        return true;
    case proxyOptionIceSymmVsSymmRange:
        NATTraver::IICEAgent::setSymmVsSymmRange(static_cast<unsigned>(value));
        PROXY_LOG(source, 4, "set config[IceSymmVsSymmRange] value[%d]\r\n", value);
        return true;
    default:
        return false;
    }
}

}  // namespace Tou
}  // namespace Velkor
