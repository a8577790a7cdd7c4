// One device description, as getDuzADEHandler and getP2PPort read it.
#include "QuietLog.h"
#include <cstddef>
#include <cstdint>
#include <string>

#include "DeviceListJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Velkor::KQCommon;
    Json::Value root;
    if (lenient::parse(std::string(reinterpret_cast<const char*>(data), size), root))
        readDevice(root);
    return 0;
}
