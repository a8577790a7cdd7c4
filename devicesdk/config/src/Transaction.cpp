#include "Transaction.h"

#include "ConfigLogCodes.h"
#include "ReceiveData.h"
#include "qxdvr/dvrinterface.h"
#include "devicesdk/SdkCodes.h"

int cfgtx::Run(afk_device_s* device, int kind, void* parameters, receivedata_s& wait, int waitTime)
{
    int error = 0;
    afk_channel_s* channel = device->open_channel(device, kind, parameters, &error);
    if (!channel) return error;
    if (waitTime == 0) {
        channel->close(channel);
        return kSentOnly;
    }
    const int waited = WaitForSingleObjectEx(wait.hRecEvt, static_cast<unsigned int>(waitTime));
    ResetEventEx(wait.hRecEvt);
    if (!channel->close(channel)) return static_cast<int>(CLIENT_ERR_CHANNEL_CLOSE_FAILED);
    return waited == 0 ? kSignalled : static_cast<int>(CLIENT_ERR_TIMEOUT);
}
