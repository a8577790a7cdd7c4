// The device list and the delete list as callers hand them in, and the
// masked copy written to the log.
#include "QuietLog.h"
#include <cstddef>
#include <cstdint>
#include <string>

#include "DeviceListJson.h"
#include "CheckedJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Velkor::KQCommon;
    Json::Value list;
    if (!lenient::parse(std::string(reinterpret_cast<const char*>(data), size), list))
        return 0;
    validDevices(list);
    maskedPasswords(list);
    if (list.isArray())
        for (Json::ArrayIndex index = 0; index < list.size(); ++index)
            CheckedJson::StringOrBoolText(CheckedJson::Member(list[index], "Sn"));
    return 0;
}
