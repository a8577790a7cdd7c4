// The replies of the PTZ object requests: instance, destroy, a command, the
// preset list and the head's status, read from the device's text.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "media/PtzRequests.h"
#include "media/PtzStatus.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<char> reply(data, data + size);
    const char* text = reply.empty() ? nullptr : reply.data();
    const int length = static_cast<int>(reply.size());
    CReqPtzControlInstance instance(1);
    instance.Deserialize(text, length);
    CReqPtzControlDestroy destroy;
    destroy.Deserialize(text, length);
    CReqPtzGotoPreset command;
    command.Deserialize(text, length);
    CReqPtzGetPreset presets;
    if (presets.Deserialize(text, length) == 0) {
        tagNET_PTZ_PRESET out[4] = {};
        tagNET_PTZ_PRESET_LIST list{sizeof(tagNET_PTZ_PRESET_LIST), 4, 0, out};
        presets.GetPresetList(&list);
    }
    CReqPtzStatus status;
    QX_PTZ_LOCATION_INFO record{};
    if (status.Deserialize(text, length) == 0) status.GetStatusResult(&record);
    return 0;
}
