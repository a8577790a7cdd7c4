// The alarm entries of the device blocks and the SDK's alarm records, both
// ways: the event-handler block, the per-kind entries of the newer protocol
// and the two all-inputs and all-channels blocks of the older one. Bytes a
// conversion does not name keep what the entry held.
#pragma once

#include <cstdint>

#include "config/LegacyAlarmSchedule.h"

namespace cfgalarm {

const int kHandlerSize = 248;
const int kOlderInputEntry = 56, kOlderVideoEntry = 112;
// The older motion region holds 18 rows, the newer 32; both 32 columns.
const int kOlderRegionRows = 18, kRegionMax = 32;

// The 248 handler bytes at `block` into the record (action mask 2047), and back.
void ReadHandler(const unsigned char* block, QX_MSG_HANDLE& handle);
// `channelsEx` false leaves the additional channel mask as it is.
void WriteHandler(const QX_MSG_HANDLE& handle, unsigned char* block, bool channelsEx = true);

// An entry whose header is an enable word at 0 and, when `second` is given,
// a word at 4 whose low byte it holds; the handler at `handlerAt`.
void ReadEntry(const unsigned char* entry, int handlerAt, uint8_t& enable, uint8_t* second, QX_MSG_HANDLE& handle);
void WriteEntry(uint8_t enable, const uint8_t* second, const QX_MSG_HANDLE& handle, int handlerAt, unsigned char* entry,
                bool channelsEx = true);
// Motion entries (384 bytes) with a region of `rows` x `columns` cells.
void ReadMotionEntry(const unsigned char* entry, int rows, int columns, QX_MOTION_DETECT_CFG& motion);
void WriteMotionEntry(const QX_MOTION_DETECT_CFG& motion, unsigned char* entry);
// Audio-detection entries (260 bytes).
void ReadAudioEntry(const unsigned char* entry, QX_AUDIO_DETECT_INFO& audio);
void WriteAudioEntry(const QX_AUDIO_DETECT_INFO& audio, unsigned char* entry);

// The older blocks' entries: one alarm input (56 bytes), one video channel's
// motion, loss and blinding (112 bytes).
void ReadOlderInput(const unsigned char* entry, QX_ALARMIN_CFG& input);
void WriteOlderInput(const QX_ALARMIN_CFG& input, unsigned char* entry);
void ReadOlderVideo(const unsigned char* entry, int rows, int columns, QX_MOTION_DETECT_CFG& motion,
                    QX_VIDEO_LOST_CFG& loss, QX_BLIND_CFG& blind);
void WriteOlderVideo(const QX_MOTION_DETECT_CFG& motion, const QX_VIDEO_LOST_CFG& loss, const QX_BLIND_CFG& blind,
                     unsigned char* entry);

// The region size of system information 16-byte record `record` as the
// query left it: its rows and columns capped at `maxRows` and 32 when it is
// valid, else 12 x 16.
void RegionSize(const char* record, int returned, int result, int maxRows, int& rows, int& columns);

} // namespace cfgalarm
