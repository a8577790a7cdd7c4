#include "IOReplies.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "DiskAnswer.h"
#include "ReceiveData.h"
#include "config/IOControlTypes.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"

namespace {

int wake(receivedata_s& wait, int answer)
{
    SetEventEx(wait.hRecEvt);
    return answer;
}

using devconfig::callbackValue;

const size_t kPacketHeader = 32;

} // namespace

int cfgio::ModeOfDeviceCode(unsigned char code) { return code == 0 ? 1 : code == 2 ? 0 : 2; }

int cfgio::QueryIOControlStateFunc(void*, unsigned char* data, unsigned int length, void* value, void* user)
{
    auto* wait = static_cast<receivedata_s*>(user);
    if (!wait) return -1;
    if (!data) return wake(*wait, -1);
    const bool buffered = wait->data != nullptr;
    switch (callbackValue(value)) {
    case 0: {
        if (length < sizeof(afk_alarm_info_s)) return wake(*wait, -1);
        afk_alarm_info_s info;
        memcpy(&info, data, sizeof info);
        const int count = std::max(info.nCount, 0);
        if (buffered && count > wait->maxlen) return wake(*wait, -1);
        wait->result = info.nResult == 1 ? -1 : info.nResult == 2 ? 1 : 0;
        if (wait->datalen) *wait->datalen = count;
        wait->reserved = info.bFlag ? 1 : 0;
        if (buffered && count > 0 && info.pStates) memcpy(wait->data, info.pStates, static_cast<size_t>(count));
        return wake(*wait, 1);
    }
    case 1: {
        // Output count, the mode codes of outputs 0-15, the status at byte 20.
        if (length < 24) return wake(*wait, -1);
        const int count = data[0];
        if (buffered) {
            if (count > wait->maxlen) return wake(*wait, -1);
            wait->result = 0;
            memcpy(wait->data, data + 1, static_cast<size_t>(std::min(count, 16)));
        } else {
            wait->result = data[20] == 2 ? 1 : 0;
        }
        if (wait->datalen) *wait->datalen = count;
        return wake(*wait, 1);
    }
    default: return 1;
    }
}

int cfgio::QueryDEVWorkStateFunc(void*, unsigned char* packet, unsigned int length, void*, void* user)
{
    auto* wait = static_cast<receivedata_s*>(user);
    if (!wait) return -1;
    if (!wait->data || !packet || length < kPacketHeader) return wake(*wait, -1);
    auto& state = *reinterpret_cast<NET_DEV_WORKSTATE*>(wait->data);
    const unsigned char* body = packet + kPacketHeader;
    const size_t bodyLength = length - kPacketHeader;
    if (packet[8] == 0) {
        if (bodyLength < 3) return wake(*wait, -1);
        state.dwDeviceStatic = body[0];
        // Each list is read as far as the body reaches and the record holds.
        size_t at = 3;
        auto copyList = [&](uint8_t* to, size_t claimed, size_t room) {
            const size_t n = std::min({claimed, room, bodyLength - std::min(at, bodyLength)});
            if (n) memcpy(to, body + at, n);
            at += claimed;
        };
        copyList(state.byAlarmInStatic, body[1], sizeof state.byAlarmInStatic);
        copyList(state.byAlarmOutStatic, body[2], sizeof state.byAlarmOutStatic);
        if (at < bodyLength) state.dwLocalDisplay = body[at];
        wait->result = 0;
        return wake(*wait, 1);
    }
    if (packet[8] == 1 && packet[9] == 0xFF && packet[20] == packet[21]) {
        const size_t channels = packet[20];
        for (size_t i = 0; i < channels && i < 16; ++i) {
            if (i < bodyLength) state.stChanStatic[i].bySignalStatic = body[i];
            if (channels + i < bodyLength) state.stChanStatic[i].byHardwareStatic = body[channels + i];
        }
        wait->result = 0;
        return wake(*wait, 1);
    }
    return wake(*wait, -1);
}

bool cfgio::ReadDiskEntries(const unsigned char* answer, int length, NET_DEV_WORKSTATE& state)
{
    const int head = cfgdisk::HeadLength(answer, length, cfgdisk::Fit::Exact);
    const uint32_t count = cfgdisk::DiskCount(answer, length);
    if (head == 0 || count > 32) return false;
    for (uint32_t k = 0; k < count; ++k) {
        const cfgdisk::DiskEntry entry = cfgdisk::Entry(answer, head, k);
        NET_DEV_DISKSTATE& disk = state.stHardDiskStatic[k];
        disk.dwVolume = entry.volume;
        disk.dwFreeSpace = entry.freeSpace;
        disk.dwStatus = entry.state;
    }
    return true;
}
