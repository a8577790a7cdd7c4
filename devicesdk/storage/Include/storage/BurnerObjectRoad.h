// The older burner-object road the burning module hands on: burn-state
// subscriptions on a burner's own "DevBurner" object, and the upload entry
// points of that road, on channel kind 40. Registered with the burning
// module at start-up; ends its subscriptions at a device's removal.
#pragma once

#include <list>

#include "Platform/qxmutex.h"
#include "storage/BurnDevControl.h"

class CManager;
class CCommunicateInfo;
class afk_device_s;

class CBurnerObjectRoad : public IBurnDevControl {
public:
    explicit CBurnerObjectRoad(CManager* manager) : m_pManager(manager) {}
    ~CBurnerObjectRoad() override;
    CBurnerObjectRoad(const CBurnerObjectRoad&) = delete;
    CBurnerObjectRoad& operator=(const CBurnerObjectRoad&) = delete;

    // No operation of this road announces a file: always 0, last error 0x80000007.
    long StartUploadFileBurned(long lLoginID, const tagNET_IN_FILEBURNED_START* in, tagNET_OUT_FILEBURNED_START* out,
                               int nWaitTime) override;
    int SendFileBurned(long lUploadHandle) override;
    int StopUploadFileBurned(long lUploadHandle) override;
    long AttachBurnState(long lLoginID, const tagNET_IN_ATTACH_STATE* in, tagNET_OUT_ATTACH_STATE* out,
                         int nWaitTime) override;
    int DetachBurnState(long lAttachHandle) override;

    // Detaches every subscription (the shut-down).
    void Uninit();
    // Ends the subscriptions of a device being removed, sending nothing.
    void CloseChannelOfDevice(afk_device_s* device);
    size_t SubscriptionCount();

private:
    void release(CCommunicateInfo* info, bool detach);

    CManager* m_pManager;
    std::list<CCommunicateInfo*> m_lstBurnState;
    QXMutex m_csBurnState;
};
