// The records device control keeps for activities that outlive one call.
#pragma once

#include <atomic>
#include <cstdint>

#include "Platform/osIndependent.h"
#include "Platform/qxmutex.h"
#include "control/DevControl.h"
#include "manager/AsynCallInfo.h"

// One open transparent serial channel. The list holds one reference and
// every running data callback one more; the last to let go frees it.
struct st_TransCom_Info {
    afk_device_s* device = nullptr;
    afk_channel_s* channel = nullptr;
    int nTransComType = 0;
    fCtrlTransComCallBack cbTransCom = nullptr;
    long long dwUser = 0;
    QXMutex lock; // held while the caller's callback runs and while the channel closes
    std::atomic<int> references{1};
};

// The handle an upgrade start gives out: kind 0 points at the binary
// channel, kind 1 at the JSON upgrade's record.
struct st_Upgrade_Handle {
    int nKind = 0;
    void* pointer = nullptr;
};

// One binary-channel upgrade, referenced like a serial channel.
struct st_Upgrade_Info {
    afk_device_s* device = nullptr;
    afk_channel_s* channel = nullptr;
    fCtrlUpgradeCallBack cbUpgrade = nullptr;
    long long dwUser = 0;
    COSEvent startEvent;
    bool startEventMade = false;
    QXMutex lock;
    std::atomic<int> references{1};
    st_Upgrade_Handle handle;
    // Set before the channel opens: its callback may run at once.
    std::atomic<bool> handleGiven{false};
    ~st_Upgrade_Info()
    {
        if (startEventMade) CloseEventEx(startEvent);
    }
};

// One upgrade streamed to the device's "upgrader" object.
struct st_UpgradeV3_Info {
    afk_device_s* device = nullptr;
    unsigned int objectId = 0;
    COSEvent stopEvent;
    bool stopEventMade = false;
    COSThread thread;
    bool threadStarted = false;
    char szFile[260] = {};
    fCtrlUpgradeCallBack cbUpgrade = nullptr;
    long long dwUser = 0;
    std::atomic<int> state{0};
    std::atomic<int> stopFlag{0};
    uint32_t fileSize = 0;
    st_Upgrade_Handle handle;
    CManager* manager = nullptr;
};

// The progress states of a JSON upgrade.
enum UpgradeV3State { kPrepared = 0, kDataSent = 1, kSending = 2, kFailed = 4, kExecuted = 5, kCancelled = 6 };

// A UAV subscription holder: the device's subscription id and the "proc" it
// was attached with, both named again by the detach.
class CUAVAttachInfo : public CAsynCallInfo {
public:
    explicit CUAVAttachInfo(afk_device_s* device) : CAsynCallInfo(device, 0) {}
    unsigned int GetSID() const { return m_nSID; }
    unsigned int GetProcID() const { return m_nProc; }
    void SetSID(unsigned int sid) { m_nSID = sid; }
    void SetProcID(unsigned int proc) { m_nProc = proc; }

private:
    unsigned int m_nSID = 0;
    // No "proc" until the attach sets one.
    unsigned int m_nProc = 0xFFFFFFFFu;
};
