#include "config/AlarmStateHooks.h"

#include <atomic>
#include "devicesdk/SdkCodes.h"

namespace {

int unregisteredState(const StateRequestSend&, unsigned int&) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }

std::atomic<AlarmInStateRead> g_read{&unregisteredState};

int unregisteredChannels(const StateRequestSend&, char*, int, unsigned int, int*)
{
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

std::atomic<AlarmInChannelsRead> g_channels{&unregisteredChannels};

} // namespace

void SetAlarmInStateRequest(AlarmInStateRead read) { g_read = read ? read : &unregisteredState; }

AlarmInStateRead AlarmInStateRequestInUse() { return g_read; }

void SetAlarmInChannelsRequest(AlarmInChannelsRead read) { g_channels = read ? read : &unregisteredChannels; }

AlarmInChannelsRead AlarmInChannelsRequestInUse() { return g_channels; }
