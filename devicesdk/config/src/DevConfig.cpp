#include "config/DevConfig.h"

#include "ChannelRecords.h"
#include "ConfigCallbacks.h"
#include "ConfigLogCodes.h"
#include "ConfigTypes.h"
#include "LogStream.h"
#include "ManagerHooks.h"
#include "Platform/SdkLog.h"
#include "ReceiveData.h"
#include "Transaction.h"
#include "manager/Manager.h"

CDevConfig::CDevConfig(CManager* manager) : m_pManager(manager)
{
    CreateEventEx(m_event, 1, 0);
    if (m_pManager) cfghooks::Install(this);
}

CDevConfig::~CDevConfig()
{
    cfghooks::Remove(this);
    CloseEventEx(m_event);
}

bool CDevConfig::Serves(afk_device_s* device) const { return m_pManager && m_pManager->IsDeviceValid(device, 0) >= 0; }

int CDevConfig::QueryConfig(afk_device_s* device, int type, int channel, char* buffer, int bufferLength,
                            int* returned, int waitTime)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!buffer || !returned || !cfgtypes::Readable(type)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);

    *returned = 0;
    receivedata_s wait(buffer, bufferLength, returned);
    wait.reserved = type;
    auto param = cfgrec::SearchChannel(cfgcb::QueryConfigFunc, cfgtx::UserFor(wait, waitTime), 5, type, channel);
    const int run = cfgtx::Run(device, 2, &param, wait, waitTime);
    if (run == cfgtx::kSentOnly) return 0;
    if (run != cfgtx::kSignalled) return run;
    switch (wait.result) {
    case -1: return static_cast<int>(CLIENT_ERR_NO_RESULT);
    case 1: return static_cast<int>(CLIENT_ERR_REFUSED);
    case 2: return static_cast<int>(CLIENT_ERR_CONFIG_DECLINED);
    default: return wait.result < 0 ? wait.result : 0;
    }
}

int CDevConfig::SetupConfig(afk_device_s* device, int type, int channel, const char* block, int length)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!block || length <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!cfgtypes::Writable(type)) {
        SDK_LOG(0, cfglog::kLogBadParam, "invalid config type: %d", type);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    int acknowledgement = -1;
    receivedata_s wait;
    wait.data = reinterpret_cast<char*>(&acknowledgement);
    wait.maxlen = sizeof acknowledgement;
    auto param = cfgrec::ConfigChannel(cfgcb::SetupConfigFunc, &wait, 5, cfgrec::BlockWrite{type, channel, block, length});
    int error = 0;
    afk_channel_s* opened = device->open_channel(device, 8, &param, &error);
    if (!opened) return error;
    return opened->close(opened) ? 0 : static_cast<int>(CLIENT_ERR_CHANNEL_CLOSE_FAILED);
}
