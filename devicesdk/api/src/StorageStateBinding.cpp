#include "StorageStateBinding.h"

#include "config/StorageStateHooks.h"
#include "manager/Manager.h"
#include "storage/Burn.h"
#include "storage/BurnerStateRequests.h"

namespace {

int burnSessions(CManager& manager, long device, int& count, int waitMs)
{
    auto* burn = dynamic_cast<CBurn*>(manager.Module(ModuleSlot::Burn));
    return burn ? burn->GetBurnSessionNum(device, count, waitMs) : static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

} // namespace

namespace apimodules {

void BindStorageStates()
{
    StorageStateRequests requests;
    requests.BurnerDeviceList = BurnerManagerDeviceList;
    requests.BurnerIsEjected = DevBurnerIsEjected;
    requests.BurnerDataCheck = DevBurnerDataCheck;
    requests.BurnSessionNum = burnSessions;
    SetStorageStateRequests(requests);
}

} // namespace apimodules
