// The structured-object module: persons and vehicles detected in a caller's
// picture, paged searches of the device's object database, and
// subscriptions to the progress of those searches. Handles are the
// addresses of the module's records, looked up in its lists before use.
#pragma once

#include <cstdint>
#include <memory>

#include "intelligent/IntelligentDevice.h"
#include "Utils/TimeFunctions.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"
#include "manager/ManagerModule.h"


class CManager;
class CCommunicateInfo;
class RetiredRecords;

// One running search: its device and the token the device gave it.
struct CObjectStructlizeFindInfo {
    long lLoginID;
    unsigned int nToken;
};

class CObjectStructlizeManager : public IManagerModule {
public:
    explicit CObjectStructlizeManager(CManager* manager);
    ~CObjectStructlizeManager() override;
    CObjectStructlizeManager(const CObjectStructlizeManager&) = delete;
    CObjectStructlizeManager& operator=(const CObjectStructlizeManager&) = delete;

    int Init() override { return 0; }
    int Uninit() override;
    int CloseChannelOfDevice(afk_device_s* device) override;

    // 0 or positive on success, else an SDK error code.
    int DetectObjectStructlize(long lLoginID, const tagNET_IN_OBJECTSTRUCTLIZE_DETECT_PIC* pstInParam,
                               tagNET_OUT_OBJECTSTRUCTLIZE_DETECT_PIC* pstOutParam, int nWaitTime);
    int StartFindObjectStructlize(long lLoginID, const tagNET_IN_STARTFIND_OBJECTSTRUCTLIZE* pstInParam,
                                  tagNET_OUT_STARTFIND_OBJECTSTRUCTLIZE* pstOutParam, int nWaitTime);
    int DoFindObjectStructlize(const tagNET_IN_DOFIND_OBJECTSTRUCTLIZE* pstInParam,
                               tagNET_OUT_DOFIND_OBJECTSTRUCTLIZE* pstOutParam, int nWaitTime);
    int StopFindObjectStructlize(long lFindHandle);
    // The attach handle, or 0 with the last error set.
    long AttachObjectStructlizeFindState(long lLoginID, const tagNET_IN_OBJECTSTRUCTLIZE_FIND_STATE* pstInParam,
                                         tagNET_OUT_OBJECTSTRUCTLIZE_FIND_STATE* pstOutParam, int nWaitTime);
    // 1 when the subscription was found and ended, else 0 (last error CLIENT_ERR_INVALID_HANDLE).
    int DetachObjectStructlizeFindState(long lAttachHandle);

private:
    void releaseAttach(CCommunicateInfo* record);

    CManager* m_pManager;
    GuardedList<CObjectStructlizeFindInfo> m_finds;
    GuardedList<CCommunicateInfo> m_attaches;
    // Subscriptions ended from inside their own callback, closed once it returns.
    std::unique_ptr<RetiredRecords> m_retired;
};
