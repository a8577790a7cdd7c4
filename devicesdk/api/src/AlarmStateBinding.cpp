#include "AlarmStateBinding.h"

#include <cstdint>
#include <cstring>

#include "events/AlarmHostRequests.h"
#include "events/AlarmServiceRequests.h"

namespace apimodules {

int ReadAlarmInState(const StateRequestSend& send, unsigned int& state)
{
    CReqAlarmGetInState request;
    const int result = send(request, nullptr);
    state = request.GetState();
    return result;
}

int ReadAlarmInChannels(const StateRequestSend& send, char* buffer, int length, unsigned int stride, int* returned)
{
    CReqGetAlarmInChannels request;
    const int result = send(request, nullptr);
    if (result != 0) return result;
    const size_t room = static_cast<size_t>(length) / stride;
    size_t count = 0;
    for (const tagNET_ALARM_IN_CHANNEL& channel : request.GetChannels()) {
        if (count == room) break;
        // Each record at the stride, filled as far as that size reaches.
        char* record = buffer + count * stride;
        const uint32_t size = stride;
        memcpy(record, &size, sizeof size);
        CReqGetAlarmInChannels::InterfaceParamConvert(&channel, reinterpret_cast<tagNET_ALARM_IN_CHANNEL*>(record));
        ++count;
    }
    *returned = static_cast<int>(count * stride);
    return 0;
}

void BindAlarmStates()
{
    SetAlarmInStateRequest(&ReadAlarmInState);
    SetAlarmInChannelsRequest(&ReadAlarmInChannels);
}

} // namespace apimodules
