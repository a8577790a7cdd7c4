// Every reply and push reader of the status family over arbitrary text: the
// storage-device requests, the storage record reader and its copies at
// arbitrary caller sizes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "status/StorageDeviceRequests.h"

namespace {

int feed(IPDU& request, const std::string& text)
{
    return request.Deserialize(text.c_str(), static_cast<int>(text.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const uint8_t selector = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (selector % 8) {
    case 0: {
        CReqStorageDevGetDeviceInfo request;
        feed(request, text);
        // The record copied to a caller whose size cuts it anywhere.
        auto caller = std::make_unique<tagQX_STORAGE_DEVICE>();
        SizeStorageDevice(*caller);
        caller->dwSize = static_cast<uint32_t>(selector) * 53;
        InterfaceParamConvert(&request.GetDevice(), caller.get());
        break;
    }
    case 1: {
        CReqStorageDevCollect request;
        feed(request, text);
        break;
    }
    case 2: {
        CReqGetHarddiskTemperature request;
        feed(request, text);
        break;
    }
    case 3: {
        CReqStorageDevMgrGetDevNames request;
        feed(request, text);
        break;
    }
    case 4: {
        CReqStorageDevMgrGetDevInfos request;
        feed(request, text);
        break;
    }
    case 5: {
        CReqStorageDevInstance request;
        feed(request, text);
        break;
    }
    default: {
        DuzADE::Json::Value value;
        if (!DuzADE::Json::ReadText(text.c_str(), text.size(), value)) break;
        auto device = std::make_unique<tagQX_STORAGE_DEVICE>();
        ReadStorageDevice(value, *device);
        break;
    }
    }
    return 0;
}
