#include "configreq/SplitSourceConverters.h"

#include "Utils/NameTables.h"

namespace {

const char* const kProtocols[] = {"Velkor2", "Velkor3", "Onvif", "VNC"};
const int kManufacturerBase = 100;

} // namespace

int CReqSplitSetSource::ConvertDefinitionToInt(const std::string& text)
{
    return text == "High" ? 1 : 0;
}

std::string CReqSplitSetSource::ConvertDefinitionToString(int value)
{
    return value == 1 ? "High" : "Standard";
}

int CReqSplitSetSource::ConvertProtocolTypeToInt(const std::string& text)
{
    for (int i = 0; i < 4; ++i)
        if (text == kProtocols[i]) return i;
    return kManufacturerBase + TranslateIPCType(text.c_str());
}

std::string CReqSplitSetSource::ConvertProtocolTypeToString(int value)
{
    if (value >= 0 && value < 4) return kProtocols[value];
    if (value < kManufacturerBase) return "";
    char name[64] = {};
    TranslateIPCTypeTostr(static_cast<unsigned char>(value - kManufacturerBase), name);
    return name;
}
