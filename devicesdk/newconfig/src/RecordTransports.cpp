// The typed configurations' binary transport: a configuration command whose
// block holds one fixed-size record per channel, read and written through
// the legacy configuration module.
#include <cstdint>
#include <cstring>

#include "NewConfigLog.h"
#include "config/DevConfig.h"
#include "manager/Manager.h"
#include "newconfig/DevNewConfig.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kInvalidLogin = static_cast<int>(0x80000004);

afk_device_s* deviceOf(long login) { return reinterpret_cast<afk_device_s*>(login); }

// The block size of `count` records, or -1 (logged) when it does not fit
// the legacy module's int length (a record size of 0 or less included).
int blockSize(int recordSize, int count)
{
    const int64_t size = static_cast<int64_t>(recordSize) * count;
    if (recordSize > 0 && count > 0 && size <= 0x7fffffff) return static_cast<int>(size);
    NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "record size %d for %d channels is invalid", recordSize,
             count);
    return -1;
}

// The checks both directions share: 1 to go on, else the result to return.
int checkRecordArguments(CManager* manager, long login, const char* records, int channels)
{
    // A handle the manager does not know is refused like a null one: the
    // device object is asked for its channel count.
    if (!login || manager->IsDeviceValid(deviceOf(login), 0) < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "input lLoginID is NULL");
        return kInvalidLogin;
    }
    if (!records) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "input pCfg is NULL");
        return ncfg::kBadParam;
    }
    if (channels == 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "input lChnNum is zero");
        return 0;
    }
    return 1;
}

} // namespace

int CDevNewConfig::GetConfigInfo_Bin(long lLoginID, int nCommand, char* pCfg, int nRecordSize, const int& lChnNum,
                                     int& nRetCount, int nWaitTime)
{
    const int checked = checkRecordArguments(m_pManager, lLoginID, pCfg, lChnNum);
    if (checked != 1) return checked;
    afk_device_s* device = deviceOf(lLoginID);
    const int channels = device->channelcount ? device->channelcount(device) : 0;
    const int least = channels > 16 ? channels : 16;
    if (lChnNum < least) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Channel Number %d is less than %d", lChnNum, least);
        return ncfg::kBadParam;
    }
    const int size = blockSize(nRecordSize, lChnNum);
    if (size < 0) return ncfg::kBadParam;
    nRetCount = 0;
    memset(pCfg, 0, static_cast<size_t>(size));
    auto* legacy = dynamic_cast<CDevConfig*>(m_pManager->Module(ModuleSlot::DevConfig));
    if (!legacy) return ncfg::kNotBuilt;
    int length = 0;
    const int result = legacy->QueryConfig(device, nCommand, 0, pCfg, size, &length, nWaitTime);
    if (result < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003), "call QueryConfig failed!");
        return result;
    }
    // A device answers for 16 channels or for as many as it has.
    const int64_t sixteen = static_cast<int64_t>(16) * nRecordSize;
    const int64_t own = static_cast<int64_t>(channels) * nRecordSize;
    if (length != sixteen && length != own) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000021), "return data length %d is invalid, isn't %d or %d",
                 length, static_cast<int>(sixteen), static_cast<int>(own));
        return ncfg::kRefused;
    }
    nRetCount = length / nRecordSize;
    return result;
}

int CDevNewConfig::SetConfigInfo_Bin(long lLoginID, int nCommand, char* pCfg, int nRecordSize, const int& lChnNum,
                                     int)
{
    const int checked = checkRecordArguments(m_pManager, lLoginID, pCfg, lChnNum);
    if (checked != 1) return checked;
    if (lChnNum < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Channel Number %d is less than 0", lChnNum);
        return ncfg::kBadParam;
    }
    const int size = blockSize(nRecordSize, lChnNum);
    if (size < 0) return ncfg::kBadParam;
    auto* legacy = dynamic_cast<CDevConfig*>(m_pManager->Module(ModuleSlot::DevConfig));
    if (!legacy) return ncfg::kNotBuilt;
    const int result = legacy->SetupConfig(deviceOf(lLoginID), nCommand, 0, pCfg, size);
    if (result < 0) NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003), "call SetupConfig failed!");
    return result;
}
