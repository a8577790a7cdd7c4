// What the device-control handlers share: the command they serve and its
// one library call. Each handler checks the caller's structure, builds its
// library block and sends it; the dispatcher picks the handler by the SDK's
// control type.
#pragma once

#include <cstdint>
#include <cstring>

#include "avbridge/AVControlTypes.h"
#include "avbridge/AVDuzADEMgr.h"

namespace avcontrol {

struct Command {
    CAVDuzADEMgr& bridge;
    long login;
    int sdkType;
    int libType;
    const void* param; // the caller's structure
    int waittime;

    // The one library call: `block` (null for a command without one) under
    // the command's library type. 1, or 0 with the library's error stored
    // when it gives one. `reply` receives the library's reply block.
    int Send(const void* block, AV_DUZADE::tagAV_OUT_ControlDevice* reply = nullptr) const;
    // The caller's dwSize (0 without a structure).
    uint32_t CallerSize() const;
};

using Handler = int (*)(const Command&);

// A zeroed block with its dwSize.
template <class Block>
Block Zeroed()
{
    Block block;
    memset(static_cast<void*>(&block), 0, sizeof(block));
    block.dwSize = sizeof(block);
    return block;
}

int AlarmOutSet(const Command&);
int SetArmMode(const Command&);
int AlarmClear(const Command&);
int AlarmBellControl(const Command&);
int BypassSet(const Command&);
int SetAlarmSubSystemActiveStatus(const Command&);
int SetArmModeEx(const Command&);
int InsertRecord(const Command&);
int UpdateRecord(const Command&);
int RecordSetRemove(const Command&);
int RecordSetClear(const Command&);
int PlayAudioStart(const Command&);
int AccessControlOpen(const Command&);
int AccessControlClose(const Command&);
int TalkRefuse(const Command&);
int RemoteTalkControl(const Command&);
int RestoreConfig(const Command&);
int CaptureFingerPrint(const Command&);
int LowRateWPANRemove(const Command&);
int LowRateWPANModify(const Command&);
int LowRateWPANAdd(const Command&);
int LowRateWPANRemoveAll(const Command&);
int SpeakUpdateFiles(const Command&);
int AccessControlSetDoorWorkMode(const Command&);
int DeliveryFile(const Command&);

} // namespace avcontrol
