// The parameter blocks of the library's device control, one per kind of
// command, and its reply block. Each begins with its dwSize, set to the
// block's full size; the unnamed bytes are zero.
#pragma once

#include <cstddef>
#include <cstdint>

#include "avbridge/AVLibraryTypes.h"

namespace AV_DUZADE {

// A door, bell or alarm channel, a talk refusal's value or a door's work
// mode: one number after the size.
struct tagAV_Ctrl_Value {
    uint32_t dwSize; // 8
    int nValue;
};

struct tagAV_Ctrl_AlarmOut {
    uint32_t dwSize; // 12
    int nChannel;
    int nAction;
};

struct tagAV_Ctrl_SubSystemActive {
    uint32_t dwSize; // 12
    int nSubSystem;
    int bActive;
};

struct tagAV_Ctrl_ArmMode {
    uint32_t dwSize; // 24
    const char* szDevPwd;
    int nMode;
};

struct tagAV_Ctrl_ClearAlarm {
    uint32_t dwSize; // 24
    int nChannel;
    const char* szDevPwd;
    const char* szEventName;
};

struct tagAV_Ctrl_PlayAudio {
    uint32_t dwSize; // 264
    char szAudioPath[260];
};

struct tagAV_Ctrl_ArmModeEx {
    uint32_t dwSize; // 32
    int emState;
    const char* szDevPwd;
    int emSceneMode;
    const char* szDevID;
};

// The alarm sources and links that kept a device from arming.
struct tagAV_Ctrl_ArmResult {
    uint32_t dwSize; // 2060
    int nSourceCount;
    int anSource[256];
    int nLinkCount;
    int anLink[256];
};

struct tagAV_Ctrl_Restore {
    uint32_t dwSize; // 16
    const char* szCfgNames;
};

struct tagAV_Ctrl_FingerPrint {
    uint32_t dwSize; // 40
    int nChannelID;
    char szReaderID[32];
};

struct tagAV_Ctrl_WPANRemove {
    uint32_t dwSize; // 48
    uint64_t nWirelessId;
    char szReserved[32];
};

// A peripheral added to or changed in the pairing table.
struct tagAV_Ctrl_WPANCodeID {
    uint32_t dwSize; // 152
    tagAV_CodeID_Info stuCodeID;
};

struct tagAV_Ctrl_SpeakFile {
    uint32_t dwSize; // 272
    char szFilePath[260];
    int emAction; // 0 update, 1 add, 2 delete
    int nSaveFlag;
};
const int kAVSpeakFilesMax = 32;
struct tagAV_Ctrl_UpdateFiles {
    uint32_t dwSize; // 8712
    int nFileCount;
    tagAV_Ctrl_SpeakFile stuFiles[kAVSpeakFilesMax];
};

// The file delivery the library takes as the SDK's own record.
const uint32_t kAVDeliveryFileSize = 148544;

struct tagAV_OUT_ControlDevice {
    uint32_t dwSize; // 2132
    uint8_t byReserved[64];
    int nRecNo;                        // a record insert's new number
    tagAV_Ctrl_ArmResult stuArmResult; // a refused extended arming's causes
};

static_assert(sizeof(tagAV_Ctrl_Value) == 8 && sizeof(tagAV_Ctrl_AlarmOut) == 12 &&
                  sizeof(tagAV_Ctrl_SubSystemActive) == 12 && sizeof(tagAV_Ctrl_ArmMode) == 24 &&
                  offsetof(tagAV_Ctrl_ArmMode, nMode) == 16 && sizeof(tagAV_Ctrl_ClearAlarm) == 24 &&
                  offsetof(tagAV_Ctrl_ClearAlarm, szEventName) == 16 && sizeof(tagAV_Ctrl_PlayAudio) == 264,
              "library control blocks");
static_assert(sizeof(tagAV_Ctrl_ArmModeEx) == 32 &&
                  offsetof(tagAV_Ctrl_ArmModeEx, szDevID) == 24 && sizeof(tagAV_Ctrl_ArmResult) == 2060 &&
                  offsetof(tagAV_Ctrl_ArmResult, nLinkCount) == 1032,
              "library arming blocks");
static_assert(sizeof(tagAV_Ctrl_Restore) == 16 && sizeof(tagAV_Ctrl_FingerPrint) == 40 &&
                  sizeof(tagAV_Ctrl_WPANRemove) == 48 && offsetof(tagAV_Ctrl_WPANRemove, nWirelessId) == 8 &&
                  sizeof(tagAV_Ctrl_WPANCodeID) == 152 && offsetof(tagAV_Ctrl_WPANCodeID, stuCodeID) == 8 &&
                  sizeof(tagAV_Ctrl_SpeakFile) == 272 && sizeof(tagAV_Ctrl_UpdateFiles) == 8712,
              "library peripheral blocks");
static_assert(sizeof(tagAV_OUT_ControlDevice) == kAVControlDeviceReplySize &&
                  offsetof(tagAV_OUT_ControlDevice, nRecNo) == 68 &&
                  offsetof(tagAV_OUT_ControlDevice, stuArmResult) == 72 &&
                  offsetof(tagAV_OUT_ControlDevice, stuArmResult.nSourceCount) == 76 &&
                  offsetof(tagAV_OUT_ControlDevice, stuArmResult.nLinkCount) == 1104,
              "library control reply");

} // namespace AV_DUZADE
