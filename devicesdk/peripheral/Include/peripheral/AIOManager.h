// The manager's module for all-in-one screens (displays with an operating
// system of their own, service "AIOManager"): file uploads on a thread each,
// file-processing subscriptions, adverts, the screen's name and the Android
// debug bridge. Upload and attach handles are the addresses of the module's
// records and are valid exactly while registered.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <list>

#include "Platform/ReadWriteMutex.h"
#include "Platform/osIndependent.h"
#include "Platform/qxmutex.h"
#include "manager/ManagerModule.h"
#include "peripheral/AIOStructs.h"

class CAIONotification;
class CManager;
class afk_device_s;

struct AIOUploadFileInfo {
    afk_device_s* device;
    fUploadAIOFileCB cbProgress;
    long dwUser;
    char szName[260];
    char szExtraInfo[260];
    uint64_t nPacketLen;
    int bHasExtraInfo;
    FILE* file;
    uint64_t nFileSize;
    uint64_t nOffset;
    char szType[16];
    COSThread thread;
    COSEvent stopEvent;
    // Set by the upload thread itself, so a stop can tell it is called from there.
    std::atomic<unsigned long> threadId;
    CManager* manager;
    int nWaitTime;
};

class CAIOManager : public IManagerModule {
public:
    explicit CAIOManager(CManager* manager) : m_pManager(manager) {}
    ~CAIOManager() override;
    CAIOManager(const CAIOManager&) = delete;
    CAIOManager& operator=(const CAIOManager&) = delete;

    int Init() override { return 0; }
    int Uninit() override;
    int CloseChannelOfDevice(afk_device_s* device) override;

    // An upload handle, or 0 with the calling thread's last error set.
    long StartUploadAIOFile(long lLoginID, const tagNET_IN_UPLOAD_AIO_FILE* in, tagNET_OUT_UPLOAD_AIO_FILE* out,
                            fUploadAIOFileCB cbUpload, long dwUser);
    // 1, or 0 with the last error set.
    int StopUploadAIOFile(long lUploadHandle);
    // An attach handle, or 0 with the last error set.
    long AttachAIOFileproc(long lLoginID, const tagNET_IN_ATTACH_AIO* in, tagNET_OUT_ATTACH_AIO* out, int nWaitTime);
    // The rest answer 0 or an SDK error code.
    int DetachAIOFileproc(long lAttachHandle);
    int SetAIOAdvert(long lLoginID, const tagNET_IN_SET_ADVERT* in, tagNET_OUT_SET_ADVERT* out, int nWaitTime);
    int AIOScreen(long lLoginID, const tagNET_IN_AIO_SCREEN* in, tagNET_OUT_AIO_SCREEN* out, int nWaitTime);
    int ControlAndroidAdb(long lLoginID, const tagNET_IN_CONTROL_ANDROID_ADB* in, tagNET_OUT_CONTROL_ANDROID_ADB* out,
                          int nWaitTime);

private:
    static unsigned int AsyncUploadAIOFileThreadProc(void* record);
    static void upload(AIOUploadFileInfo& record);
    // One step's request with the record's name, extra text and type: 0 or an SDK error.
    static int sendStep(AIOUploadFileInfo& record, tagNET_EM_AIO_FILE_STATUS status, unsigned char* data, unsigned int length);
    // Signals, joins and frees an unlinked upload.
    static void endUpload(AIOUploadFileInfo* record);
    // Unlinks the uploads `pick` accepts and ends them after the lock.
    template <class Pick>
    void stopUploads(Pick pick);
    // Sends the detach (without waiting) and frees the holder.
    void detach(CAIONotification* holder);
    // Unlinks the holders `which` picks, then detaches and releases them.
    template <class Which>
    void detachWhere(Which which);

    CManager* m_pManager;
    std::list<AIOUploadFileInfo*> m_lstUploads;
    QXMutex m_csUploads;
    std::list<CAIONotification*> m_lstNotifications;
    QXTools::CReadWriteMutex m_csNotifications;
};
