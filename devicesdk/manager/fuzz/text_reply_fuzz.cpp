// Text replies as a device's request channel hands them to the decoder
// module's handlers: the first byte picks the request (query, setting,
// connection-id query, digital-channel count) and the reply status, the
// second the reply buffer's size, the rest arrives in two chunks.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "manager/DecoderDevice.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrrequestchannels.h"
#include "qxdvr/dvrinterface.h"

namespace {

const uint8_t* g_data;
size_t g_size;
int g_status;

class ReplyingChannel : public afk_channel_s {
public:
    ReplyingChannel()
    {
        close = [](afk_channel_s*) { return 1; };
    }
};

class ReplyingDevice : public afk_device_s {
public:
    ReplyingDevice()
    {
        ip = [](afk_device_s*) -> const char* { return "10.0.0.1"; };
        port = [](afk_device_s*) { return 37777; };
        get_info = [](afk_device_s*, int, void* data) -> int64_t {
            if (data) *static_cast<int*>(data) = 3;
            return 0;
        };
        set_info = [](afk_device_s*, int, void*) { return 0; };
        open_channel = [](afk_device_s*, int, void* parameters, int*) -> afk_channel_s* {
            static ReplyingChannel channel;
            const auto& param = *static_cast<afk_request_channel_param_s*>(parameters);
            if (!param.fnCallback) return &channel;
            afk_request_result record{};
            record.nResult = g_status;
            record.nReturn1 = param.nReturn1;
            record.nReturn2 = param.nReturn2;
            record.pChannel = &channel;
            record.pWait = param.pWait;
            record.nFurther = param.nFurther;
            record.pResult = param.pResult;
            record.pUser = param.pUser;
            std::string body(reinterpret_cast<const char*>(g_data), g_size);
            const size_t half = body.size() / 2;
            auto* first = reinterpret_cast<unsigned char*>(&body[0]);
            // The digital-channel count gets the device as its user value.
            void* user = param.nRequestType == 350 ? param.pUser : &record;
            param.fnCallback(&channel, first, static_cast<unsigned int>(half), nullptr, user);
            param.fnCallback(&channel, first + half, static_cast<unsigned int>(body.size() - half),
                             reinterpret_cast<void*>(intptr_t{-1}), user);
            return &channel;
        };
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    static CManager manager;
    static CDecoderDevice decoder(&manager);
    static ReplyingDevice device;
    g_status = (data[0] >> 2) % 3 - 1;
    const int bufferSize = data[1];
    g_data = data + 2;
    g_size = size - 2;
    const long handle = reinterpret_cast<long>(&device);
    switch (data[0] & 3) {
    case 0: {
        std::string buffer(static_cast<size_t>(bufferSize), '\0');
        int received = 0;
        decoder.SysQueryInfo(handle, 270, nullptr, &buffer[0], bufferSize, &received, 0);
        break;
    }
    case 1:
        // A restart answer queues a device event for the manager's workers,
        // which would free it after this run: the unit tests cover it.
        if (g_status == 1) g_status = 0;
        decoder.SysSetupInfo(handle, 268, nullptr, 0);
        break;
    case 2:
        if (ConnectIdQuery* query = decoder.StartQueryConnetID(handle, nullptr, 277)) decoder.StopQueryConnetID(query);
        break;
    default: decoder.GetDigitalChannelCountAsync(handle); break;
    }
    return 0;
}
