// Small commands of the private binary protocol: reboot, shutdown, reset, key
// frame and flux limit, and two helpers of the control dispatch (the disk
// number of a disk index, the size-tolerant IP-modify copy).
#include <cstring>
#include <memory>
#include <new>

#include "ControlShared.h"
#include "devicesdk/DeviceControlSdk.h"
#include "control/DevControl.h"
#include "manager/Manager.h"
#include "manager/ReceiveData.h"
#include "qxdvr/dvrdevice/dvrrequestchannels.h"

using ctlshared::deviceOf;

namespace {

const int kRebootWaitMs = 500;
const int kDiskAnswerSize = 12576;
const int kDiskQueryWaitMs = 2000;
const int kRequestControl = 4;
const int kRequestReset = 3;
const int kKeyFrameCommand = 102;
const int kMaxFluxCommand = 99;

uint32_t le32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// The disk number of entry `index` of a disk answer in either layout, or -1.
int diskNumberAt(const unsigned char* answer, int length, int index)
{
    if (length < 4) return -1;
    const uint32_t first = le32(answer);
    const int entrySize = 48, numberOffset = 44;
    int header = 0;
    long long count = 0;
    if (first == 259) {
        header = 144;
        count = length < header ? 0 : (length - header) / entrySize;
    } else {
        header = 288;
        if (length < header) return -1;
        count = (length - header) / entrySize;
        if (count != static_cast<long long>(first)) return -1;
    }
    if (index < 0 || index >= count) return -1;
    return static_cast<int>(le32(answer + header + index * entrySize + numberOffset));
}

// Copies a text field of the IP-modify record when both records reach past
// it, stopping at its terminator and within the field.
void copyField(const __QXCTRL_IPMODIFY_PARAM& src, __QXCTRL_IPMODIFY_PARAM& dst, size_t offset, size_t width)
{
    if (src.dwSize < offset + width || dst.dwSize < offset + width) return;
    const char* from = reinterpret_cast<const char*>(&src) + offset;
    char* to = reinterpret_cast<char*>(&dst) + offset;
    const size_t length = strnlen(from, width - 1);
    memcpy(to, from, length);
    to[length] = '\0';
}

} // namespace

DevControlSeams::DevControlSeams()
    : DeleteConfigFile([](CManager&, long, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }),
      LogClear([](CManager&, long, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }),
      BurnerDoor([](CManager&, long, int, void*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }),
      EndBurnerRoad([](afk_device_s*) {}),
      DeliveryFile([](CManager&, long, void*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }),
      SetArmMode([](CManager&, long, int, void*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }),
      AlarmControl([](CManager&, long, int, void*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }),
      ConnectByWps([](CManager&, long, void*) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }),
      UploadFilePart([](CManager&, afk_device_s*, const char*, const char*, const unsigned char*, int, int, int) {
          return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
      }),
      PeripheralControl([](CManager&, long, int, void*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }),
      PeripheralState([](CManager&, afk_device_s*, int, char*, int, int*, int) {
          return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
      })
{
}

int CDevControl::powerCommand(long lLoginID, int subCode, int waitMs, bool answerFive)
{
    afk_device_s* device = deviceOf(lLoginID);
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    receivedata_s wait;
    wait.result = -1;
    afk_control_channel_param_s block{};
    block.fnCallback = &CDevControl::DevControlFunc;
    block.pUser = &wait;
    block.nType = kRequestControl;
    block.nParam[1] = subCode;
    return controlCommand(device, &block, wait, waitMs, answerFive);
}

int CDevControl::RebootDev(long lLoginID) { return powerCommand(lLoginID, 1, kRebootWaitMs, false); }

int CDevControl::ShutDownDev(long lLoginID) { return powerCommand(lLoginID, 2, kRebootWaitMs, false); }

int CDevControl::Reset(long lLoginID, unsigned int bReset)
{
    afk_device_s* device = deviceOf(lLoginID);
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    afk_control_channel_param_s block{};
    block.nType = kRequestReset;
    block.nParam[1] = bReset == 0 ? 1 : 0;
    int error = 0;
    afk_channel_s* channel = device->open_channel(device, 7, &block, &error);
    if (!channel) return error;
    channel->close(channel);
    return 0;
}

int CDevControl::configCommand(long lLoginID, int command, int channelNumber, const void* setting,
                               size_t settingSize)
{
    afk_device_s* device = deviceOf(lLoginID);
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    receivedata_s wait;
    wait.result = 0;
    afk_config_channel_param_s block{};
    block.fnCallback = &CDevControl::ConfigCBFunc;
    block.pUser = &wait;
    block.nValue = channelNumber;
    block.nConfigType = command;
    memcpy(block.block, setting, settingSize);
    int error = 0;
    afk_channel_s* channel = device->open_channel(device, 8, &block, &error);
    if (!channel) return error;
    channel->close(channel);
    ResetEventEx(wait.hRecEvt);
    // No wait: only an answer that came before the close counts.
    return wait.result == -1 ? static_cast<int>(CLIENT_ERR_BAD_REPLY) : 0;
}

int CDevControl::MakeKeyFrame(long lLoginID, int nChannelID, int nSubChannel)
{
    // Only the sub-stream's low byte travels.
    const int setting[2] = {nChannelID, nSubChannel & 0xFF};
    return configCommand(lLoginID, kKeyFrameCommand, nChannelID, setting, sizeof setting);
}

int CDevControl::SetMaxFlux(long lLoginID, uint16_t wFlux)
{
    return configCommand(lLoginID, kMaxFluxCommand, 0, &wFlux, sizeof wFlux);
}

int CDevControl::QueryDiskIndex(long lLoginID, int nDiskIndex)
{
    std::unique_ptr<unsigned char[]> answer(new (std::nothrow) unsigned char[kDiskAnswerSize]);
    if (!answer) return -1;
    memset(answer.get(), 0, kDiskAnswerSize);
    int length = 0;
    const int result = m_pManager->ModuleHooks().QuerySystemInfo(
        lLoginID, 2, reinterpret_cast<char*>(answer.get()), kDiskAnswerSize, &length, kDiskQueryWaitMs);
    if (result < 0) return -1;
    if (length > kDiskAnswerSize) length = kDiskAnswerSize;
    return diskNumberAt(answer.get(), length, nDiskIndex);
}

int CDevControl::ConvertIPModifyParam(const __QXCTRL_IPMODIFY_PARAM* src, __QXCTRL_IPMODIFY_PARAM* dst)
{
    if (!src || !dst || src->dwSize == 0 || dst->dwSize == 0) return 0;
    copyField(*src, *dst, offsetof(__QXCTRL_IPMODIFY_PARAM, szRemoteIP), sizeof src->szRemoteIP);
    copyField(*src, *dst, offsetof(__QXCTRL_IPMODIFY_PARAM, szSubmask), sizeof src->szSubmask);
    copyField(*src, *dst, offsetof(__QXCTRL_IPMODIFY_PARAM, szGateway), sizeof src->szGateway);
    copyField(*src, *dst, offsetof(__QXCTRL_IPMODIFY_PARAM, szMac), sizeof src->szMac);
    copyField(*src, *dst, offsetof(__QXCTRL_IPMODIFY_PARAM, szDeviceType), sizeof src->szDeviceType);
    return 1;
}
