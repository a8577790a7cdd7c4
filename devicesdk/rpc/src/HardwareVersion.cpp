#include "rpc/HardwareVersion.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "rpc/JsonRead.h"

bool deserialize(const DuzADE::Json::Value& params, tagafx_dev_hardware_ver& out)
{
    const std::string version = CheckedJson::StringOrBoolText(CheckedJson::Has(params, "version") ? params["version"] : DuzADE::Json::Value());
    memset(out.szVersion, 0, sizeof out.szVersion);
    memcpy(out.szVersion, version.data(), std::min(version.size(), sizeof out.szVersion - 1));
    return true;
}
