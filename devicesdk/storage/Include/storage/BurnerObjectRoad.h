// The older burner-object road the burning module hands on: burn-state
// subscriptions on a burner's own "DevBurner" object, disc-check
// subscriptions on the burner manager, and the upload entry points of that
// road, on channel kind 40. Registered with the burning
// module at start-up; ends its subscriptions at a device's removal.
#pragma once

#include <cstdint>
#include <cstdio>
#include <list>

#include "Platform/qxmutex.h"
#include "storage/BurnDevControl.h"

class CManager;
class CCommunicateInfo;
class afk_device_s;
struct st_BurnUpload_Info;
struct tagNET_IN_ATTACH_BURN_CHECK;
struct tagNET_OUT_ATTACH_BURN_CHECK;

class CBurnerObjectRoad : public IBurnDevControl {
public:
    explicit CBurnerObjectRoad(CManager* manager) : m_pManager(manager) {}
    ~CBurnerObjectRoad() override;
    CBurnerObjectRoad(const CBurnerObjectRoad&) = delete;
    CBurnerObjectRoad& operator=(const CBurnerObjectRoad&) = delete;

    // No operation of this road announces a file: always 0, last error CLIENT_ERR_INVALID_PARAM.
    long StartUploadFileBurned(long lLoginID, const tagNET_IN_FILEBURNED_START* in, tagNET_OUT_FILEBURNED_START* out,
                               int nWaitTime) override;
    // Starts the listed upload's thread: TRUE also for a handle never listed
    // (nothing starts), FALSE when the thread cannot start.
    int SendFileBurned(long lUploadHandle) override;
    // Stops the listed upload's thread, waits for it and frees the record.
    int StopUploadFileBurned(long lUploadHandle) override;
    // Lists an upload of `file` (taken over, closed by the road) to the
    // burner object `objectId`; its address is the upload handle. An
    // announcing start would list its record here.
    long ListUpload(afk_device_s* device, FILE* file, uint32_t totalSize, unsigned int objectId,
                    fBurnFileUploadCallBack callback, long user);
    long AttachBurnState(long lLoginID, const tagNET_IN_ATTACH_STATE* in, tagNET_OUT_ATTACH_STATE* out,
                         int nWaitTime) override;
    int DetachBurnState(long lAttachHandle) override;

    // Disc-check pushes of the burner manager ("BurnerManager.attach"): an
    // attach handle, or 0 with the last error set; the detach answers 1, or
    // 0 with CLIENT_ERR_INVALID_HANDLE for a handle it never gave.
    long AttachBurnCheckState(long lLoginID, const tagNET_IN_ATTACH_BURN_CHECK* in, tagNET_OUT_ATTACH_BURN_CHECK* out,
                              int nWaitTime);
    int DetachBurnCheckState(long lAttachHandle);

    // Detaches every subscription (the shut-down).
    void Uninit();
    // Ends the subscriptions of a device being removed, sending nothing.
    void CloseChannelOfDevice(afk_device_s* device);
    size_t SubscriptionCount();

private:
    // 0 with `code` as the last error.
    long refuse(int code);
    // A wait of 0 or less becomes the device's information wait.
    int waitOf(afk_device_s* device, int waitMs);
    // The attach request of `info` sent, its channel kept: 0 or an SDK error.
    int keep(CCommunicateInfo& info, int sequence, int waitMs);
    int detach(long lAttachHandle, int kind);
    // Frees the record; `detach` sends its detach and its object's release first.
    void release(CCommunicateInfo* info, bool detach);
    // Stops and frees the uploads of `device`, or all of them for null.
    void endUploads(afk_device_s* device);
    void releaseManager(afk_device_s* device, unsigned int session, unsigned int object);

    CManager* m_pManager;
    std::list<CCommunicateInfo*> m_lstBurnState;
    QXMutex m_csBurnState;
    std::list<st_BurnUpload_Info*> m_lstBurnUpload;
    QXMutex m_csBurnUpload;
};
