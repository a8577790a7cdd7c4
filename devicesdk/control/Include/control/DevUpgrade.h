// A device's own firmware upgrade over JSON-RPC: each use makes a fresh
// "upgrader" object, checks or starts on it and destroys it again.
#pragma once

class CManager;
struct tagQXDEV_UPGRADE_STATE_INFO;

class CDevUpgrade {
public:
    explicit CDevUpgrade(CManager* manager) : m_pManager(manager) {}
    virtual ~CDevUpgrade() = default;

    int devUpgradeInstance(long lLoginID, unsigned int& instance, int nWaitTime);
    int devUpgradeDestroy(long lLoginID, unsigned int instance, int nWaitTime);
    // 0 with the state copied into `info`, or an SDK error code.
    int GetUpgradeState(long lLoginID, tagQXDEV_UPGRADE_STATE_INFO* info, int nWaitTime);
    // 0, -1 when the device does not list "upgrader.start", or an SDK error code.
    int StartUpgrade(long lLoginID, int nWaitTime);

private:
    CManager* m_pManager;
};
