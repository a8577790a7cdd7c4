#include "rpc/ExModuleInfo.h"

#include <algorithm>

#include "rpc/JsonRead.h"

namespace {

const char* const s_strBusType[] = {"", "M-BUS", "RS-485"};

int busType(const DuzADE::Json::Value& value)
{
    const std::string word = CheckedJson::StringOrBoolText(value);
    for (int i = 1; i < 3; ++i)
        if (word == s_strBusType[i]) return i;
    return 0;
}

} // namespace

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_EXMODULE_INFO_ALL& out)
{
    using Index = DuzADE::Json::ArrayIndex;
    const DuzADE::Json::Value& modules = params["exModule"];
    out.nModuleCount = modules.isArray() ? static_cast<int>(std::min<Index>(modules.size(), 16)) : 0;
    for (int i = 0; i < out.nModuleCount; ++i) {
        const DuzADE::Json::Value& module = modules[static_cast<Index>(i)];
        tagNET_EXMODULE_INFO& info = out.stuModule[i];
        info.emBusType = busType(module["Type"]);
        info.nChannel = CheckedJson::IntOr(module["Channel"]);
        const DuzADE::Json::Value& addresses = module["Addr"];
        info.nAddrCount = addresses.isArray() ? static_cast<int>(std::min<Index>(addresses.size(), 256)) : 0;
        for (int a = 0; a < info.nAddrCount; ++a) info.anAddr[a] = CheckedJson::IntOr(addresses[static_cast<Index>(a)]);
    }
    return true;
}
