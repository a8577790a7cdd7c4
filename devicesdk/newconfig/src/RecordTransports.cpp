// The typed configurations' binary transport: a configuration command whose
// block holds one fixed-size record per channel, read and written through
// the legacy configuration module. The generic form takes any command; the
// OSD title and capture records have forms of their own.
#include <cstdint>
#include <cstring>

#include "NewConfigLog.h"
#include "config/DevConfig.h"
#include "manager/LoginDevice.h"
#include "manager/Manager.h"
#include "newconfig/DevNewConfig.h"
#include "qxdvr/dvrinterface.h"

namespace {
const int kOsdCommand = 44;
const int kOsdRecord = 960;
const int kCaptureCommand = 127;
const int kCaptureRecord = 180;

// What the generic transport and the fixed ones differ in.
struct RecordForm {
    const char* nullBufferLog;
    bool refuseNoCapture;    // device types 26 and 51 keep no capture records
    bool refuseZeroCount;    // a count of 0 (or less) is refused, else answers 0
    bool atLeastSixteen;     // a read needs max(16, channels) records, else channels
    bool anyWholeRecords;    // a read takes any positive number of records
    const char* queryFailedLog;
    const char* setupFailedLog;
};
const RecordForm kGeneric{"input pCfg is NULL",     false, false, true, false,
                          "call QueryConfig failed!", "call SetupConfig failed!"};
const RecordForm kOsd{"input pVideoOSDCfg is NULL", false, false, false, true,
                      "call QueryConfig CONFIG_TYPE_VIDEO_OSD failed!", "call SetupConfig CONFIG_TYPE_VIDEO_OSD failed!"};
const RecordForm kCaptureForm{"input pNewCaptureCfg is NULL", true, true, true, false,
                              "call QueryConfig CONFIG_TYPE_CAPTURE_127 failed!",
                              "call SetupConfig CONFIG_TYPE_CAPTURE_127 failed!"};

// The block size of `count` records, or -1 (logged) when it does not fit
// the legacy module's int length (a record size of 0 or less included).
int blockSize(int recordSize, int count)
{
    const int64_t size = static_cast<int64_t>(recordSize) * count;
    if (recordSize > 0 && count > 0 && size <= 0x7fffffff) return static_cast<int>(size);
    NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "record size %d for %d channels is invalid", recordSize, count);
    return -1;
}

// The checks both directions share: 1 to go on, else the result to return.
int checkRecordArguments(CManager* manager, long login, const char* records, int channels, const RecordForm& form)
{
    // A handle the manager does not know is refused like a null one: the
    // device object is asked for its channel count.
    if (!login || manager->IsDeviceValid(LoginDevice(login), 0) < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "input lLoginID is NULL");
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (form.refuseNoCapture) {
        const int type = LoginDevice(login)->type(LoginDevice(login));
        if (type == 26 || type == 51) {
            NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9000004f),
                     "device type QX_NVD_SERIAL and QX_UDS not support Capture Config");
            return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
        }
    }
    if (!records) {
        NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "%s", form.nullBufferLog);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (form.refuseZeroCount && channels <= 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "input lChnNum is less than or equal to zero");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (channels == 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "input lChnNum is zero");
        return 0;
    }
    return 1;
}

CDevConfig* legacyModule(CManager* manager) { return dynamic_cast<CDevConfig*>(manager->Module(ModuleSlot::DevConfig)); }

int readRecords(CManager* manager, const RecordForm& form, long login, int command, char* records, int recordSize,
                int count, int& received, int waitTime)
{
    const int checked = checkRecordArguments(manager, login, records, count, form);
    if (checked != 1) return checked;
    afk_device_s* device = LoginDevice(login);
    const int channels = device->channelcount ? device->channelcount(device) : 0;
    const int least = form.atLeastSixteen && channels < 16 ? 16 : channels;
    if (count < least) {
        if (form.atLeastSixteen)
            NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "Channel Number %d is less than %d", count, least);
        else
            NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "lChnNum %d is less than channel number %d", count, least);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const int size = blockSize(recordSize, count);
    if (size < 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    received = 0;
    memset(records, 0, static_cast<size_t>(size));
    CDevConfig* legacy = legacyModule(manager);
    if (!legacy) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    int length = 0;
    const int result = legacy->QueryConfig(device, command, 0, records, size, &length, waitTime);
    if (result < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003), "%s", form.queryFailedLog);
        return result;
    }
    if (form.anyWholeRecords) {
        if (length < 1 || length % recordSize != 0) {
            NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000021),
                     "return data length %d is invalid, is less than 1 or can't divided by %d", length, recordSize);
            return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        }
    } else {
        // A device answers for 16 channels or for as many as it has.
        const int64_t sixteen = static_cast<int64_t>(16) * recordSize;
        const int64_t own = static_cast<int64_t>(channels) * recordSize;
        if (length != sixteen && length != own) {
            NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000021), "return data length %d is invalid, isn't %d or %d",
                     length, static_cast<int>(sixteen), static_cast<int>(own));
            return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        }
    }
    received = length / recordSize;
    return result;
}

int writeRecords(CManager* manager, const RecordForm& form, long login, int command, char* records, int recordSize,
                 int count)
{
    const int checked = checkRecordArguments(manager, login, records, count, form);
    if (checked != 1) return checked;
    if (count < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "Channel Number %d is less than 0", count);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const int size = blockSize(recordSize, count);
    if (size < 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CDevConfig* legacy = legacyModule(manager);
    if (!legacy) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    const int result = legacy->SetupConfig(LoginDevice(login), command, 0, records, size);
    if (result < 0) NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003), "%s", form.setupFailedLog);
    return result;
}

} // namespace

int CDevNewConfig::GetConfigInfo_Bin(long lLoginID, int nCommand, char* pCfg, int nRecordSize, const int& lChnNum,
                                     int& nRetCount, int nWaitTime)
{
    return readRecords(m_pManager, kGeneric, lLoginID, nCommand, pCfg, nRecordSize, lChnNum, nRetCount, nWaitTime);
}

int CDevNewConfig::SetConfigInfo_Bin(long lLoginID, int nCommand, char* pCfg, int nRecordSize, const int& lChnNum,
                                     int)
{
    return writeRecords(m_pManager, kGeneric, lLoginID, nCommand, pCfg, nRecordSize, lChnNum);
}

int CDevNewConfig::GetVideoOSDCfg(long lLoginID, char* pVideoOSDCfg, const int& lChnNum, int& nRetCount, int nWaitTime)
{
    return readRecords(m_pManager, kOsd, lLoginID, kOsdCommand, pVideoOSDCfg, kOsdRecord, lChnNum, nRetCount,
                       nWaitTime);
}

int CDevNewConfig::SetVideoOSDCfg(long lLoginID, char* pVideoOSDCfg, const int& lChnNum, int)
{
    return writeRecords(m_pManager, kOsd, lLoginID, kOsdCommand, pVideoOSDCfg, kOsdRecord, lChnNum);
}

int CDevNewConfig::GetCaptureCfg(long lLoginID, char* pNewCaptureCfg, const int& lChnNum, int& nRetCount,
                                 int nWaitTime)
{
    return readRecords(m_pManager, kCaptureForm, lLoginID, kCaptureCommand, pNewCaptureCfg, kCaptureRecord, lChnNum,
                       nRetCount, nWaitTime);
}

int CDevNewConfig::SetCaptureCfg(long lLoginID, char* pNewCaptureCfg, const int& lChnNum, int)
{
    return writeRecords(m_pManager, kCaptureForm, lLoginID, kCaptureCommand, pNewCaptureCfg, kCaptureRecord, lChnNum);
}
