// The alarm channel's event and position subscriptions as the listen task
// receives them, with the event family's readers bound: the first byte
// picks the subscription, the next two how much of the rest the header
// calls JSON and binary (lengths a device may lie about).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "../src/ListenBinding.h"
#include "alarm/AlarmDeal.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"

namespace {

class PushingDevice : public afk_device_s {
public:
    PushingDevice()
    {
        ip = [](afk_device_s*) { return "192.0.2.7"; };
        port = [](afk_device_s*) { return 37777; };
    }
};

class PushChannel : public afk_channel_s {
public:
    PushChannel()
    {
        get_device = [](afk_channel_s* channel) -> afk_device_s* { return &static_cast<PushChannel*>(channel)->device; };
    }
    PushingDevice device;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool bound = (apimodules::BindListenRequests(), true);
    (void)bound;
    if (size < 3) return 0;
    std::vector<char> text(data + 3, data + size);
    char reply[16] = {};
    uint32_t operate = 9;
    int error = 0;
    afk_json_channel_param param{};
    param.pReplyBuffer = reply;
    param.nReplyBufferSize = sizeof reply;
    param.pJsonOperateID = &operate;
    param.pError = &error;
    // Announced lengths: a share of what came, or more than came.
    param.nJsonLength = static_cast<int>(text.size() * data[1] / 128);
    param.nBinaryLength = static_cast<int>(text.size() * data[2] / 128);
    PushChannel channel;
    const unsigned int length = static_cast<unsigned int>(text.size());
    if (data[0] & 1)
        CAlarmDeal::AttachPositionFunc(&channel, text.data(), length, &param, nullptr);
    else
        CAlarmDeal::AttachEventFunc(&channel, text.data(), length, &param, nullptr);
    return 0;
}
