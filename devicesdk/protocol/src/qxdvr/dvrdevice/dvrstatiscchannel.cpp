#include "qxdvr/dvrdevice/dvrstatiscchannel.h"

#include "qxdvr/dvrdevice/dvrdevice.h"

int CDvrStatiscChannel::channel_close()
{
    m_pDevice->device_remove_channel(this);
    return 1;
}

int CDvrStatiscChannel::channel_get_info(int, void* data)
{
    if (data) {
        auto* channel = static_cast<CDvrChannel*>(static_cast<afk_channel_s*>(data));
        const unsigned int bytes = channel->statisc();
        channel->startstatisc();
        return static_cast<int>(bytes);
    }
    const unsigned int bytes = m_pDevice->statisc();
    m_pDevice->startstatisc();
    return static_cast<int>(bytes);
}
