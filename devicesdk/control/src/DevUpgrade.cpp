#include "control/DevUpgrade.h"

#include <cstring>
#include <string>

#include "BlockExchange.h"
#include "Jsoncpp/DuzADEJson.h"
#include "Platform/SdkLog.h"
#include "devicesdk/DeviceControlSdk.h"
#include "control/DevControl.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/UpgraderRequests.h"

namespace {

const int kStartWaitMs = 3000;
const int kF6ProbeWaitMs = 4000;

int exchange(CManager* manager, long login, IREQ& request, unsigned int object, int waitMs)
{
    return ctlrpc::Exchange(manager, login, request, object, waitMs);
}

} // namespace

int CDevUpgrade::devUpgradeInstance(long lLoginID, unsigned int& instance, int nWaitTime)
{
    if (!lLoginID) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_HANDLE), "Invalid params");
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    // The request logs and answers a missing object itself.
    CReqUpgradeInstance request;
    const int result = exchange(m_pManager, lLoginID, request, 0, nWaitTime);
    instance = result < 0 ? 0 : request.GetInstance();
    return result;
}

int CDevUpgrade::devUpgradeDestroy(long lLoginID, unsigned int instance, int nWaitTime)
{
    if (!lLoginID) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_HANDLE), "Invalid params");
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    CReqUpgradeInstanceDestroy request;
    return exchange(m_pManager, lLoginID, request, instance, nWaitTime);
}

int CDevUpgrade::GetUpgradeState(long lLoginID, tagQXDEV_UPGRADE_STATE_INFO* info, int nWaitTime)
{
    if (!lLoginID || !info) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "Invalid params");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    CMatrixFunMdl* matrix = ctlrpc::Matrix(m_pManager);
    if (!matrix || !matrix->IsMethodSupported(lLoginID, "upgrader.check", nWaitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    unsigned int instance = 0;
    const int made = devUpgradeInstance(lLoginID, instance, nWaitTime);
    if (made < 0 || instance == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, made, "Failed to get device's upgrade instance!");
        return made;
    }
    ReqUpgradeCheck check;
    const int result = exchange(m_pManager, lLoginID, check, instance, nWaitTime);
    if (result < 0)
        SDK_LOG(LOG_LEVEL_ERROR, result, "Failed to get device's upgrade state!");
    else
        check.GetUpgradeState(info);
    devUpgradeDestroy(lLoginID, instance, nWaitTime);
    return result;
}

int CDevUpgrade::StartUpgrade(long lLoginID, int nWaitTime)
{
    if (!lLoginID) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "Invalid params");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    CMatrixFunMdl* matrix = ctlrpc::Matrix(m_pManager);
    if (!matrix || !matrix->IsMethodSupported(lLoginID, "upgrader.start", nWaitTime)) return -1;
    unsigned int instance = 0;
    const int made = devUpgradeInstance(lLoginID, instance, nWaitTime);
    if (made < 0 || instance == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, made, "Failed to get device's upgrade instance!");
        return made;
    }
    CReqUpgradeStart start;
    const int result = exchange(m_pManager, lLoginID, start, instance, nWaitTime);
    if (result < 0) SDK_LOG(LOG_LEVEL_ERROR, result, "Failed to upgrade device.");
    devUpgradeDestroy(lLoginID, instance, nWaitTime);
    return result;
}

int CDevControl::QueryUpgradeState(long lLoginID, char* buffer, int length, int* returned, int waitTime)
{
    if (!buffer || length < static_cast<int>(sizeof(tagQXDEV_UPGRADE_STATE_INFO))) {
        SDK_LOG(LOG_LEVEL_ERROR, -1, "invalid buf len. nBufLen=%d, expValue=%d", length,
                static_cast<int>(sizeof(tagQXDEV_UPGRADE_STATE_INFO)));
        return -1;
    }
    if (m_pManager->IsSupportF6(lLoginID, kF6ProbeWaitMs) != 1) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    CDevUpgrade upgrade(m_pManager);
    tagQXDEV_UPGRADE_STATE_INFO state{};
    const int result = upgrade.GetUpgradeState(lLoginID, &state, waitTime);
    if (result != 0) {
        SDK_LOG(LOG_LEVEL_ERROR, result, "Failed to get device upgrade state.");
        return result;
    }
    memcpy(buffer, &state, sizeof state);
    if (returned) *returned = static_cast<int>(sizeof state);
    return 0;
}

int CDevControl::StartDeviceUpgrade(long lLoginID)
{
    if (m_pManager->IsSupportF6(lLoginID, kF6ProbeWaitMs) != 1) return -1;
    CDevUpgrade upgrade(m_pManager);
    if (upgrade.StartUpgrade(lLoginID, kStartWaitMs) != 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_UPGRADE_FAILED), "Failed to upgrade device.");
        return static_cast<int>(CLIENT_ERR_UPGRADE_FAILED);
    }
    return 0;
}
