#include "media/TalkChannelRequests.h"

#include <mutex>

#include "manager/ManagerModule.h"

namespace {

int noStart(CManager&, afk_device_s*, const tagNET_IN_START_CHANNEL_INFO&, tagNET_OUT_START_CHANNEL_INFO&, int)
{
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}
int noSend(CManager&, afk_device_s*, int, const unsigned char*, unsigned int, int)
{
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}
int noStop(CManager&, afk_device_s*, int, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }

std::mutex g_lock;
TalkChannelRequests& slot()
{
    static TalkChannelRequests requests;
    return requests;
}

} // namespace

TalkChannelRequests::TalkChannelRequests() : Start(noStart), Send(noSend), Stop(noStop) {}

void SetTalkChannelRequests(const TalkChannelRequests& requests)
{
    std::lock_guard<std::mutex> guard(g_lock);
    slot() = requests;
}

TalkChannelRequests TalkChannelRequestsInUse()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return slot();
}
