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

namespace {

// From -1 on.
const char* const kSourceStreamTypes[] = {"Auto", "Main", "Extra1", "Extra2", "Extra3", "@", "Preview"};
const int kFirstStreamType = -1;

} // namespace

std::string CReqSplitGetSource::ConvertStreamTypeToString(int value)
{
    // Checked before the shift, so the largest numbers do not overflow it.
    if (value < kFirstStreamType || value > kFirstStreamType + 6) return kSourceStreamTypes[0];
    return kSourceStreamTypes[value - kFirstStreamType];
}

int CReqSplitGetSource::ConvertStreamTypeToInt(const std::string& text)
{
    for (int i = 0; i < 7; ++i)
        if (text == kSourceStreamTypes[i]) return i + kFirstStreamType;
    return 0;
}

bool ConvertStreamTypeToString(int value, std::string& text)
{
    text = CReqSplitGetSource::ConvertStreamTypeToString(value);
    return true;
}

bool ConvertStreamTypeToInt(const char* text, int& value)
{
    if (!text) return false;
    value = CReqSplitGetSource::ConvertStreamTypeToInt(text);
    return true;
}
