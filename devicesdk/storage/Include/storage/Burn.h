// The manager's module for recorders that burn recordings onto optical
// discs: burn sessions on the device's "BurnerSession" objects and the count
// of sessions. A session handle is the address of its record and is valid
// exactly while the record is registered.
#pragma once

#include <list>

#include "Platform/ReadWriteMutex.h"
#include "manager/ManagerModule.h"
#include "rpc/CaseBackupSerializers.h"
#include "storage/BurnStructs.h"

class CAttachBackUpCaseStateInfo;
class CBurnAttachCaseInfo;
class CBurnAttachDevStateInfo;
class CBurnAttachStateInfo;
class CBurnFileUploadInfo;
class IBurnDevControl;

class CManager;

struct BurnSessionInfo {
    afk_device_s* device;
    unsigned int objectId; // never 0 in a registered record
};

class CBurn : public IManagerModule {
public:
    explicit CBurn(CManager* manager) : m_pManager(manager) {}
    ~CBurn() override;
    CBurn(const CBurn&) = delete;
    CBurn& operator=(const CBurn&) = delete;

    int Init() override { return 0; }
    int Uninit() override;
    int CloseChannelOfDevice(afk_device_s* device) override;

    // A session handle, or 0 with the calling thread's last error set.
    long StartBurnSession(long lLoginID, const tagNET_IN_START_BURN_SESSION* in, tagNET_OUT_START_BURN_SESSION* out,
                          int nWaitTime);
    int StopBurnSession(long lBurnSession);
    int StartBurn(long lBurnSession, const tagNET_IN_START_BURN* in, tagNET_OUT_START_BURN* out, int nWaitTime);
    int StopBurn(long lBurnSession);
    int PauseBurn(long lBurnSession, unsigned int bPause);
    int MarkTag(long lBurnSession, const tagNET_IN_BURN_MAAK_TAG* in, tagNET_OUT_BURN_MAAK_TAG* out, int nWaitTime);
    int ChangeDisk(long lBurnSession, const tagNET_IN_BURN_CHANGE_DISK* in, tagNET_OUT_BURN_CHANGE_DISK* out,
                   int nWaitTime);
    int GetState(long lBurnSession, const tagNET_IN_BURN_GET_STATE* in, tagNET_OUT_BURN_GET_STATE* out, int nWaitTime);
    int GetBurnSessionNum(long lLoginID, int& count, int nWaitTime);

    // Burned-file uploads: an upload handle or 0 with the last error set;
    // no byte travels before SendFileBurned.
    long StartUploadFileBurned(long lLoginID, const tagNET_IN_FILEBURNED_START* in, tagNET_OUT_FILEBURNED_START* out,
                               int nWaitTime);
    // Both answer 0 or an error code for an upload of this module, and the
    // device-control road's 1 (success) or 0 (failure) for any other handle;
    // `ownUpload`, when given, tells which.
    int SendFileBurned(long lUploadHandle, bool* ownUpload = nullptr);
    int StopUploadFileBurned(long lUploadHandle, bool* ownUpload = nullptr);
    // Burn-state subscriptions of a session: a holder address, or 0 with the
    // last error set.
    long AttachState(long lLoginID, const tagNET_IN_ATTACH_STATE* in, tagNET_OUT_ATTACH_STATE* out, int nWaitTime);
    // 0 or an error code for a subscription of this module, the older road's
    // 1 or 0 for any other handle; `ownHolder`, when given, tells which.
    int DetachState(long lAttachHandle, bool* ownHolder = nullptr);
    // Case pushes of the device's "BurnerSessionManager" object, which
    // lives as long as the subscription.
    long AttachCase(long lLoginID, const tagNET_IN_ATTACH_BURN_CASE* in, tagNET_OUT_ATTACH_BURN_CASE* out,
                    int nWaitTime);
    int DetachCase(long lAttachHandle);
    // Burner-state pushes of the device's "BurnerManager" object.
    long AttachBurnDevState(long lLoginID, const tagNET_IN_ATTACH_BURN_DEV_STATE* in,
                            tagNET_OUT_ATTACH_BURN_DEV_STATE* out, int nWaitTime);
    int DetachBurnDevState(long lAttachHandle);

    // Case backup on the device's "CaseBackup" object.
    int StartCaseBackUp(long lLoginID, const tagNET_IN_START_CASE_BACK_UP* in, tagNET_OUT_START_CASE_BACK_UP* out,
                        int nWaitTime);
    int StopCaseBackUp(long lLoginID, const tagNET_IN_STOP_CASE_BACK_UP* in, tagNET_OUT_STOP_CASE_BACK_UP* out,
                       int nWaitTime);
    int GetCaseBackUpInfo(long lLoginID, const tagNET_IN_GET_CASE_BACK_UP_INFO* in,
                          tagNET_OUT_GET_CASE_BACK_UP_INFO* out, int nWaitTime);
    long AttachBackUpCaseState(long lLoginID, const tagNET_IN_ATTACH_CASE_BACK_UP_STATE* in,
                               tagNET_OUT_ATTACH_CASE_BACK_UP_STATE* out, int nWaitTime);
    int DetachBackUpCaseState(long lAttachHandle, const tagNET_IN_DETACH_CASE_BACK_UP_STATE* in,
                              tagNET_OUT_DETACH_CASE_BACK_UP_STATE* out, int nWaitTime);

    // The device-control module's older upload; until one registers, what
    // goes there answers 0 with CLIENT_ERR_NOT_SUPPORTED.
    void SetDevControl(IBurnDevControl* fallback) { m_pDevControl = fallback; }

private:
    // Runs `call` on the registered session under the registry's read lock,
    // after the device said it lists `method` (asked with `checkWait`).
    // A copy of the registered session `lBurnSession` names; false when none is.
    bool findSession(long lBurnSession, BurnSessionInfo& found);
    template <class Call>
    int withSession(long lBurnSession, const char* method, int checkWait, Call call);
    void destroySession(const BurnSessionInfo& session);
    // Removes the sessions `remove` picks, destroying each on its device.
    // Ends, in the module's order, every registered entry whose device `pick` accepts.
    template <class Pick>
    void sweepAll(Pick pick);
    // Tells the device the upload is over and frees the record (joining its thread).
    void endUpload(CBurnFileUploadInfo* upload);
    void detachState(CBurnAttachStateInfo* holder);
    void detachCase(CBurnAttachCaseInfo* holder);
    void detachBurnDevState(CBurnAttachDevStateInfo* holder);
    // Sends "CaseBackup.detach" and frees the holder; the call's result.
    int detachBackUpCaseState(CAttachBackUpCaseStateInfo* holder, const tagNET_IN_DETACH_CASE_BACK_UP_STATE& in,
                              tagNET_OUT_DETACH_CASE_BACK_UP_STATE& out);

    CManager* m_pManager;
    std::list<BurnSessionInfo*> m_lstBurnSessions;
    std::list<CBurnAttachStateInfo*> m_lstAttachStates;
    QXTools::CReadWriteMutex m_csAttachStates;
    QXTools::CReadWriteMutex m_csBurnSessions;
    std::list<CBurnFileUploadInfo*> m_lstFileUploads;
    QXTools::CReadWriteMutex m_csFileUploads;
    std::list<CBurnAttachCaseInfo*> m_lstAttachCases;
    QXTools::CReadWriteMutex m_csAttachCases;
    std::list<CBurnAttachDevStateInfo*> m_lstAttachDevStates;
    QXTools::CReadWriteMutex m_csAttachDevStates;
    std::list<CAttachBackUpCaseStateInfo*> m_lstBackUpCaseStates;
    QXTools::CReadWriteMutex m_csBackUpCaseStates;
    IBurnDevControl* m_pDevControl = nullptr;
};
