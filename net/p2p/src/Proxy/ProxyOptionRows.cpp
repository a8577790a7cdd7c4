#include "ProxyOptionRows.h"

#include "NATTraver/ICEAgent.h"
#include "NATTraver/ProxyLog.h"

namespace Velkor {
namespace Tou {

OptionStore storeOption(const OptionRow* rows, unsigned rowCount, int* values, unsigned index, int value,
                        const char* source) {
    if (index >= rowCount || rows[index].kind == optionNone)
        return optionNotStored;
    const OptionRow& row = rows[index];
    if (row.kind == optionPositive && value <= 0) {
        PROXY_LOG(source, 2, row.invalidLine, value);
        return optionRefused;
    }
    values[index] = row.kind == optionFlag ? (value != 0 ? 1 : 0) : value;
    PROXY_LOG(source, 4, row.setLine, value);
    return optionStored;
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
