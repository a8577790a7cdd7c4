#include "Transaction.h"

#include "ConfigErrors.h"
#include "ReceiveData.h"
#include "qxdvr/dvrinterface.h"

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
    if (!channel->close(channel)) return cfgerr::kCloseFailed;
    return waited == 0 ? kSignalled : cfgerr::kTimeout;
}
