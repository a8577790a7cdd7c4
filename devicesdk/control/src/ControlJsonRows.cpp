// The control dispatch's own JSON-RPC rows: a storage device's eject and
// load on its "devStorage" object, and a channel's video analysis on its
// "devVideoAnalyse" object.
#include "BlockExchange.h"
#include "ControlErrors.h"
#include "Platform/SdkLog.h"
#include "control/ControlTypes.h"
#include "control/DevControl.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "rpc/MatrixFunMdl.h"

int CDevControl::storageCommand(long lLoginID, const void* param, const char* method, int waitMs)
{
    const auto* storage = static_cast<const QXCTRL_STORAGE_DEVICE*>(param);
    if (!storage || storage->dwSize == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, ctlerr::kBadParam, "pInfo=%p", param);
        return ctlerr::kBadParam;
    }
    if (!storage->pszStorageName || !storage->pszStorageName[0]) {
        SDK_LOG(LOG_LEVEL_ERROR, ctlerr::kBadParam, "pszStorageName=%s",
                storage->pszStorageName ? storage->pszStorageName : "");
        return ctlerr::kBadParam;
    }
    CMatrixFunMdl* matrix = ctlrpc::Matrix(m_pManager);
    if (!matrix) return ctlerr::kNotBuilt;
    if (!matrix->IsMethodSupported(lLoginID, method, waitMs)) return ctlerr::kNotOffered;
    unsigned int object = 0;
    const int made = matrix->StorageDevInstance(lLoginID, storage->pszStorageName, object, waitMs);
    if (made < 0) return made;
    if (object == 0) return ctlerr::kNoObject;
    IREQ request(method);
    const int result = ctlrpc::Exchange(m_pManager, lLoginID, request, object, waitMs);
    matrix->StorageDevDestroy(lLoginID, object, waitMs);
    return result < 0 ? result : 0;
}

int CDevControl::videoAnalyseCommand(long lLoginID, const void* param, const char* method, int waitMs)
{
    const auto* analyse = static_cast<const QXCTRL_VIDEO_ANALYSE*>(param);
    if (!analyse) return ctlerr::kBadParam;
    // The method question is asked without a wait of its own.
    if (!m_pManager->IsMethodSupported(lLoginID, method, 0, nullptr)) return ctlerr::kNotOffered;
    ManagerModuleHooks& hooks = m_pManager->ModuleHooks();
    const unsigned int object =
        hooks.GetInstance(*m_pManager, lLoginID, "devVideoAnalyse.factory.instance", analyse->nChannel, waitMs);
    if (object == 0) return ctlerr::kNoObject;
    IREQ request(method);
    const int result = ctlrpc::Exchange(m_pManager, lLoginID, request, object, waitMs);
    IREQ destroy("devVideoAnalyse.destroy");
    ctlrpc::Exchange(m_pManager, lLoginID, destroy, object, waitMs);
    return result < 0 ? result : 0;
}
