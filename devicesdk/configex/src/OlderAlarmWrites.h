// The per-channel alarm writes of devices below protocol version 3: the
// local inputs' older block (type 7) and the one block of motion, loss and
// blinding (type 6), merged record by record and written back whole; these
// devices take no schedules with them.
#pragma once

#include "config/LegacyAlarmStructures.h"

class CDevConfig;
class afk_device_s;

namespace olderalarm {

// Records of `channel` (or of all `count` for -1): 0 or an SDK error code.
int WriteLocalInputs(CDevConfig& legacy, afk_device_s* device, const QX_ALARMIN_CFG_EX* records, int channel,
                     int count);
int WriteSharedVideo(CDevConfig& legacy, afk_device_s* device, const QX_MOTION_DETECT_CFG_EX* records, int channel,
                     int count, int waittime);
int WriteSharedVideo(CDevConfig& legacy, afk_device_s* device, const QX_VIDEO_LOST_CFG_EX* records, int channel,
                     int count, int waittime);
int WriteSharedVideo(CDevConfig& legacy, afk_device_s* device, const QX_BLIND_CFG_EX* records, int channel,
                     int count, int waittime);

} // namespace olderalarm
