// The event handler of the legacy alarm and detection records: what a device
// does when the event fires. The long form (32-entry channel arrays) sits in
// the alarm and detection records, the short one (16 entries) in the address
// collision records.
#pragma once

#include <cstddef>
#include <cstdint>

// Bits of dwLinkFlags that the configuration tables carry.
enum : uint32_t {
    QX_LINK_RECORD = 0x2,
    QX_LINK_PTZ = 0x4,
    QX_LINK_MAIL = 0x8,
    QX_LINK_TOUR = 0x10,
    QX_LINK_TIP = 0x20,
    QX_LINK_ALARMOUT = 0x40,
    QX_LINK_BEEP = 0x100,
    QX_LINK_VOICE = 0x200,
    QX_LINK_SNAPSHOT = 0x400,
};

// The PTZ reaction of one channel: type 0 none, 1 preset, 2 tour, 3 pattern,
// and the preset, tour or pattern number.
struct QX_PTZ_LINK {
    int32_t iType;
    int32_t iValue;
};

struct QX_MSG_HANDLE_EX {
    uint32_t dwSupportedActions;
    uint32_t dwLinkFlags;
    uint8_t byAlarmOutChannels[32];
    uint32_t dwAlarmOutLatch;
    uint8_t byRecordChannels[32];
    uint32_t dwRecordLatch;
    uint8_t bySnapshotChannels[32];
    uint8_t byTourChannels[32];
    QX_PTZ_LINK stPtzLink[32];
    uint32_t dwDejitter;
    uint8_t byChannelsEx[32];
    uint8_t byMessageEnable;
    uint8_t byMmsEnable;
    uint8_t byFlagEx;
    uint8_t byMatrixEnable;
    uint32_t dwValueEx;
    uint8_t byLogEnable;
    uint8_t bySnapshotPeriod;
    uint8_t byTourChannelsHigh[32]; // tour channels 32 to 63
    uint8_t byMailAttachmentType;   // 0 picture, 1 video
    uint8_t byMailMaxSizeKB;
    uint8_t byMailMaxTimeLength;
    uint8_t reserved[475];
};
static_assert(sizeof(QX_MSG_HANDLE_EX) == 956 && offsetof(QX_MSG_HANDLE_EX, dwAlarmOutLatch) == 40 &&
                  offsetof(QX_MSG_HANDLE_EX, byTourChannels) == 112 &&
                  offsetof(QX_MSG_HANDLE_EX, stPtzLink) == 144 && offsetof(QX_MSG_HANDLE_EX, dwDejitter) == 400 &&
                  offsetof(QX_MSG_HANDLE_EX, byMessageEnable) == 436 &&
                  offsetof(QX_MSG_HANDLE_EX, byLogEnable) == 444 &&
                  offsetof(QX_MSG_HANDLE_EX, byMailAttachmentType) == 478,
              "long event handler");

struct QX_MSG_HANDLE {
    uint32_t dwSupportedActions;
    uint32_t dwLinkFlags;
    uint8_t byAlarmOutChannels[16];
    uint32_t dwAlarmOutLatch;
    uint8_t byRecordChannels[16];
    uint32_t dwRecordLatch;
    uint8_t bySnapshotChannels[16];
    uint8_t byTourChannels[16];
    QX_PTZ_LINK stPtzLink[16];
    uint32_t dwDejitter;
    uint8_t byChannelsEx[16];
    uint8_t byMessageEnable;
    uint8_t byMmsEnable;
    uint8_t byFlagEx;
    uint8_t byMatrixEnable;
    uint32_t dwValueEx;
    uint8_t byLogEnable;
    uint8_t bySnapshotPeriod;
    uint8_t byMailAttachmentType;
    uint8_t byMailMaxSizeKB;
    uint8_t byMailMaxTimeLength;
    uint8_t reserved[99];
};
static_assert(sizeof(QX_MSG_HANDLE) == 340 && offsetof(QX_MSG_HANDLE, dwAlarmOutLatch) == 24 &&
                  offsetof(QX_MSG_HANDLE, stPtzLink) == 80 && offsetof(QX_MSG_HANDLE, dwDejitter) == 208 &&
                  offsetof(QX_MSG_HANDLE, byMessageEnable) == 228 && offsetof(QX_MSG_HANDLE, dwValueEx) == 232 &&
                  offsetof(QX_MSG_HANDLE, byMailMaxTimeLength) == 240,
              "short event handler");
