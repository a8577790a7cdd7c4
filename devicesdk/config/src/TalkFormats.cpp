// The audio formats a device accepts for talk-back (system information 10).
#include <cstdint>
#include <cstring>
#include <vector>

#include "ConfigLogCodes.h"
#include "TalkFormatReader.h"
#include "config/DevConfig.h"
#include "config/DevStateTypes.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

int CDevConfig::GetDevTalkFormatList(afk_device_s* device, QXDEV_TALKFORMAT_LIST* list, int waitTime)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!list) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(list, 0, sizeof *list);
    std::vector<char> answer(cfgtalk::kAnswerCapacity);
    int length = 0;
    const int result =
        QuerySystemInfo(device, 10, answer.data(), static_cast<int>(answer.size()), &length, waitTime, 0);
    uint64_t mask = cfgtalk::Read(result < 0 ? nullptr : answer.data(), result < 0 ? 0 : length, *list);
    device->set_info(device, 11, &mask);
    return result;
}
