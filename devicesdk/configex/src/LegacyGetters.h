// The newer commands the legacy configuration module answers: its getters
// behind the dispatch's getter signature.
#pragma once

#include <cstdint>

#include "configex/NewConfigTable.h"

class CDevConfig;
class CManager;

namespace legacyget {

// The legacy module of the manager, or null while its slot holds a stub.
CDevConfig* LegacyModule(CManager* manager);
// The channel's video standard, byte 10 of the legacy general
// configuration (0 576 lines, 1 480 lines); a failed read leaves 0.
int VideoStandard(CManager& manager, afk_device_s* device, int wait);
// Word 30 of the device's ability record ("Velkor_Config"): which older
// protocol its encode and snapshot capabilities travel over.
uint32_t ConfigAbilityWord(afk_device_s* device);

int SyslogCfg(CDevConfigEx& module, afk_device_s* device, int channel, void* out, int count, unsigned int outSize,
              int waittime);
int BackupVideoFormat(CDevConfigEx& module, afk_device_s* device, int channel, void* out, int count,
                      unsigned int outSize, int waittime);
// The network configuration of up to 10 interfaces into a `NET_CFG_EX`.
int NetCfg(CDevConfigEx& module, afk_device_s* device, int channel, void* out, int count, unsigned int outSize,
           int waittime);
// The device's 3G traffic state (state type 46) into `out`, `count` bytes;
// its first byte is the number of entries.
int Flow3GEntries(CDevConfigEx& module, afk_device_s* device, int channel, void* out, int count,
                  unsigned int outSize, int waittime);
// `count` snapshot configurations, one per channel.
int SnapCfg(CDevConfigEx& module, afk_device_s* device, int channel, void* out, int count, unsigned int outSize,
            int waittime);

} // namespace legacyget
