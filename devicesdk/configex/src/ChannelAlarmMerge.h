// The per-channel alarm kinds of the newer blocks and the merge of the SDK's
// records into the block a device sent: each kind's leading fields and its
// message block, only into records that arrived whole.
#pragma once

#include <algorithm>
#include <cstring>

#include "AlarmBlockReads.h"
#include "AlarmHandlerWrite.h"
#include "config/LegacyAlarmStructures.h"
#include "config/LegacyConfigBlocks.h"
#include "rpc/LegacyEventHandler.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/AlarmConfigSdk.h"
#include "configex/NewConfigStructures.h"
#include "RecordWords.h"

namespace channelalarm {

using alarmblock::Buffer;

enum class Older { None, Refused, LocalInputs, SharedVideo };

// One kind's newer block: type, record size, where the message block sits,
// its schedule kind (0: none) and what older devices get.
struct Kind {
    unsigned int command;
    int type;
    int record;
    int blockAt;
    int sheetKind;
    bool inputs; // counted by alarm inputs; a failed read still sends the schedules
    Older older;
};
const Kind kLocalInputs{57, 250, 256, 8, 2, true, Older::LocalInputs},
    kNetInputs{58, 251, 256, 8, 3, true, Older::Refused}, kMotion{59, 253, 384, 136, 4, false, Older::SharedVideo},
    kLoss{60, 255, 252, 4, 6, false, Older::SharedVideo}, kBlind{61, 254, 256, 8, 5, false, Older::SharedVideo},
    kStatic{72, 267, 388, 140, 18, false, Older::Refused}, kFire{105, 274, 252, 4, 0, false, Older::Refused};

const int kSheetSize = sizeof(tagWORKSHEET);

using cfgexwords::put32;

// Row r's bit c for every detected cell, rows and columns held at 32.
inline void regionMasks(const uint8_t (&cells)[32][32], int rows, int columns, unsigned char* at)
{
    rows = std::min(std::max(rows, 0), 32);
    columns = std::min(std::max(columns, 0), 32);
    for (int r = 0; r < 32; ++r) {
        uint32_t bits = 0;
        for (int c = 0; r < rows && c < columns; ++c)
            if (cells[r][c]) bits |= 1u << c;
        put32(at + 4 * r, bits);
    }
}

// The fields before each kind's message block.
inline void leading(const QX_ALARMIN_CFG_EX& s, unsigned char* e)
{
    put32(e, s.bySensorType);
    put32(e + 4, s.byEnable);
}
inline void leading(const QX_MOTION_DETECT_CFG_EX& s, unsigned char* e)
{
    put32(e, s.byEnable);
    put32(e + 4, s.wLevel);
    regionMasks(s.byRegion, s.wRows, s.wCols, e + 8);
}
inline void leading(const QX_VIDEO_LOST_CFG_EX& s, unsigned char* e) { put32(e, s.byEnable); }
inline void leading(const QX_BLIND_CFG_EX& s, unsigned char* e)
{
    put32(e, s.byEnable);
    put32(e + 4, s.byLevel);
}
inline void leading(const QX_STATIC_DETECT_CFG_EX& s, unsigned char* e)
{
    put32(e, s.byEnable);
    put32(e + 4, s.wSenseLevel);
    put32(e + 8, s.dwStaticSetting);
    regionMasks(s.byDetected, s.wRegionRow, s.wRegionCol, e + 12);
}
inline void leading(const QXDEV_FIRE_ALARM_CFG& s, unsigned char* e) { put32(e, static_cast<uint32_t>(s.bEnable)); }

inline const QX_MSG_HANDLE_EX& alarmHandleOf(const QXDEV_FIRE_ALARM_CFG& s) { return s.stuMsg; }
template <class T>
const QX_MSG_HANDLE_EX& alarmHandleOf(const T& s)
{
    return s.stHandle;
}

template <class T>
const tagQX_TSECT* sectionsOf(const T& s)
{
    return &s.stSect[0][0];
}
inline const tagQX_TSECT* sectionsOf(const QXDEV_FIRE_ALARM_CFG&) { return nullptr; }

// The records being set merged into the block the device sent: only
// records that arrived whole are touched; the whole records held.
template <class T>
int mergeRecords(const Kind& kind, Buffer& buffer, int length, const T* records, int channel, int c,
                 const alarmwrite::Limits& limits)
{
    length = std::min(std::max(length, 0), static_cast<int>(buffer.size()));
    const int held = length / kind.record;
    const int first = channel == -1 ? 0 : channel, last = channel == -1 ? c : channel + 1;
    for (int i = first; i < last && i < held; ++i) {
        const T& s = records[i - first];
        unsigned char* entry = buffer.data() + static_cast<size_t>(i) * kind.record;
        leading(s, entry);
        alarmwrite::BuildAt(alarmHandleOf(s), limits, entry + kind.blockAt);
    }
    return held;
}


} // namespace channelalarm
