#include "media/TalkChannelRequests.h"

#include <mutex>

#include "manager/ManagerModule.h"

namespace {

const int kNotBuilt = static_cast<int>(kModuleNotBuilt);

int noStart(CManager&, afk_device_s*, const tagNET_IN_START_CHANNEL_INFO&, tagNET_OUT_START_CHANNEL_INFO&, int)
{
    return kNotBuilt;
}
int noSend(CManager&, afk_device_s*, int, const unsigned char*, unsigned int, int) { return kNotBuilt; }
int noStop(CManager&, afk_device_s*, int, int) { return kNotBuilt; }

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
