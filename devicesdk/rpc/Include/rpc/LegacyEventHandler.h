// The event handler of the legacy alarm and detection records: what a device
// does when the event fires. The long form (32-entry channel arrays) sits in
// the alarm and detection records, the short one (16 entries) in the address
// collision records.
#pragma once

#include <cstddef>
#include <cstdint>
#include "devicesdk/AlarmConfigSdk.h"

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

static_assert(sizeof(QX_MSG_HANDLE_EX) == 956 && offsetof(QX_MSG_HANDLE_EX, dwAlarmOutLatch) == 40 &&
                  offsetof(QX_MSG_HANDLE_EX, byTourChannels) == 112 &&
                  offsetof(QX_MSG_HANDLE_EX, stPtzLink) == 144 && offsetof(QX_MSG_HANDLE_EX, dwDejitter) == 400 &&
                  offsetof(QX_MSG_HANDLE_EX, byMessageEnable) == 436 &&
                  offsetof(QX_MSG_HANDLE_EX, byLogEnable) == 444 &&
                  offsetof(QX_MSG_HANDLE_EX, byMailAttachmentType) == 478,
              "long event handler");

static_assert(sizeof(QX_MSG_HANDLE) == 340 && offsetof(QX_MSG_HANDLE, dwAlarmOutLatch) == 24 &&
                  offsetof(QX_MSG_HANDLE, stPtzLink) == 80 && offsetof(QX_MSG_HANDLE, dwDejitter) == 208 &&
                  offsetof(QX_MSG_HANDLE, byMessageEnable) == 228 && offsetof(QX_MSG_HANDLE, dwValueEx) == 232 &&
                  offsetof(QX_MSG_HANDLE, byMailMaxTimeLength) == 240,
              "short event handler");
