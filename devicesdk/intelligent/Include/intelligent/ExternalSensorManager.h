// Searches of a device's external-sensor readings: start, fetch pages,
// stop. The search handle is the address of the module's record; a search
// whose device has logged out since answers as unknown.
#pragma once

#include "events/ExternalSensorRequests.h"
#include "intelligent/IntelligentDevice.h"
#include "manager/ManagerModule.h"

class CManager;

struct CExternalSensorFindInfo {
    long lLoginID;
    unsigned int nToken;
};

class CExternalSensorManager : public IManagerModule {
public:
    explicit CExternalSensorManager(CManager* manager) : m_pManager(manager) {}
    ~CExternalSensorManager() override;
    CExternalSensorManager(const CExternalSensorManager&) = delete;
    CExternalSensorManager& operator=(const CExternalSensorManager&) = delete;

    // The manager neither starts, stops nor tells this module of removed devices.
    int Init() override { return 0; }
    int Uninit() override { return 0; }
    int CloseChannelOfDevice(afk_device_s*) override { return 0; }

    // The find handle, or 0 with the last error set.
    long StartFindExternalSensor(long lLoginID, const tagNET_IN_STARTFIND_EXTERNALSENSOR* pstInParam,
                                 tagNET_OUT_STARTFIND_EXTERNALSENSOR* pstOutParam, int nWaitTime);
    // 0 or positive on success, else an SDK error code.
    int DoFindExternalSensor(long lFindHandle, const tagNET_IN_DOFIND_EXTERNALSENSOR* pstInParam,
                             tagNET_OUT_DOFIND_EXTERNALSENSOR* pstOutParam, int nWaitTime);
    int StopFindExternalSensor(long lFindHandle);

private:
    CManager* m_pManager;
    GuardedList<CExternalSensorFindInfo> m_finds;
};
