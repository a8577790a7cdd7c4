// What a login tells the caller about the device (alarm counts, serial
// number, disks, type, channels) and the ability record later choices read;
// the queries go to the legacy configuration module.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "DeviceInfoFields.h"
#include "ManagerLog.h"
#include "manager/DecoderDevice.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "DeviceInfoKinds.h"

namespace {

const int kSystemSerial = 7;
const int kSystemDisks = 2;
const int kDiskBufferSize = 12576;
const int kDiskWaitMs = 500;
const int kMostDisks = 128;
const int kDiskEntrySize = 48;
const int kFunctionAbility = 26;
const int kOptionAbility = 59;

void setAlarmCounts(NET_DEVICEINFO& info, int inputs, int outputs)
{
    info.byAlarmInPortNum = static_cast<uint8_t>(inputs);
    info.byAlarmOutPortNum = static_cast<uint8_t>(outputs);
}

void setAlarmCounts(NET_DEVICEINFO_Ex& info, int inputs, int outputs)
{
    info.nAlarmInPortNum = inputs;
    info.nAlarmOutPortNum = outputs;
}

void setDisks(NET_DEVICEINFO& info, int disks)
{
    info.byDiskNum = static_cast<uint8_t>(disks);
}

void setDisks(NET_DEVICEINFO_Ex& info, int disks)
{
    info.nDiskNum = disks;
}

// The serial number field as the record kind keeps it: 32 bytes of the
// older record, all 48 of the newer one.
size_t serialRoom(const NET_DEVICEINFO&)
{
    return 32;
}

size_t serialRoom(const NET_DEVICEINFO_Ex&)
{
    return 48;
}

} // namespace

// Exact lengths only: a reply of 144 or 288 bytes of header and 48 per disk.
int DiskCountOfReply(const char* reply, int length)
{
    if (length < 4) return -1;
    uint32_t disks;
    memcpy(&disks, reply, sizeof disks);
    if (disks > static_cast<uint32_t>(kMostDisks)) return -1;
    const int entries = static_cast<int>(disks) * kDiskEntrySize;
    if (length == 144 + entries || (length >= 288 && length == 288 + entries)) return static_cast<int>(disks);
    return -1;
}

template <class Info>
int CManager::GetDeviceInfo(afk_device_s* device, Info* info, int waitTime)
{
    if (!device || !info) return -1;
    const long handle = reinterpret_cast<long>(device);
    if (!m_nMobileOptimize) {
        int inputs = 0;
        int outputs = 0;
        if (m_hooks.QueryAttribute(handle, &inputs, &outputs, waitTime) == 0)
            setAlarmCounts(*info, inputs, outputs);
        else
            setAlarmCounts(*info, device->alarminputcount(device), device->alarmoutputcount(device));
    }
    const size_t room = serialRoom(*info);
    char serial[48] = {};
    int length = 0;
    memset(info->sSerialNumber, 0, room);
    if (m_hooks.QuerySystemInfo(handle, kSystemSerial, serial, static_cast<int>(room), &length, waitTime) == 0)
        memcpy(info->sSerialNumber, serial, strnlen(serial, room - 1));
    if (!m_nMobileOptimize) {
        std::unique_ptr<char[]> disks(new (std::nothrow) char[kDiskBufferSize]());
        if (!disks) {
            MGR_LOG(LOG_LEVEL_ERROR, 0, "Failed to new memory, size:%d.", kDiskBufferSize);
            return static_cast<int>(CLIENT_ERR_NO_MEMORY);
        }
        length = 0;
        if (m_hooks.QuerySystemInfo(handle, kSystemDisks, disks.get(), kDiskBufferSize, &length, kDiskWaitMs) == 0) {
            const int count = DiskCountOfReply(disks.get(), std::min(length, kDiskBufferSize));
            if (count >= 0) setDisks(*info, count);
        }
    }
    fillTypeAndChannels(device, *info);
    if (auto* decoder = dynamic_cast<CDecoderDevice*>(Module(ModuleSlot::DecoderDevice)))
        decoder->GetDigitalChannelCountAsync(handle);
    if (IManagerModule* alarm = Module(ModuleSlot::AlarmDeal)) alarm->AfterDeviceInfo(device);
    return 0;
}

void CManager::GetDevAbility(afk_device_s* device)
{
    if (!device) return;
    std::unique_ptr<char[]> ability(new (std::nothrow) char[kAbilitySize]());
    if (!ability) {
        MGR_LOG(LOG_LEVEL_ERROR, 0, "Failed to new memory, size:%d", kAbilitySize);
        return;
    }
    int length = 0;
    const int result = m_hooks.GetDevFunctionInfo(reinterpret_cast<long>(device), kFunctionAbility, ability.get(),
                                                  kAbilitySize, &length, m_nGetDevInfoTime);
    if (result != 0) MGR_LOG(LOG_LEVEL_ERROR, 0, "Failed to GetDevFunctionInfo ABILITY_DEVALL_INFO,iResult= %d", result);
    // Only a whole record replaces the one the device holds.
    if (length == kAbilitySize) device->set_info(device, kOptionAbility, ability.get());
}

template int CManager::GetDeviceInfo(afk_device_s*, NET_DEVICEINFO*, int);
template int CManager::GetDeviceInfo(afk_device_s*, NET_DEVICEINFO_Ex*, int);
