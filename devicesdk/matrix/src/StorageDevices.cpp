// Storage of a decoder: iSCSI targets, one storage device's record and the
// names of all of them.
#include <algorithm>
#include <cstring>

#include "MatrixCall.h"
#include "rpc/StorageDeviceRecords.h"
#include "status/StorageDeviceRequests.h"
#include "status/StorageServiceRequests.h"

using namespace matrixcall;

int CMatrixFunMdl::GetISCSITargets(long lLoginID, const tagQX_IN_ISCSI_TARGETS* pInParam,
                                   tagQX_OUT_ISCSI_TARGETS* pOutParam, int nWaitTime)
{
    if (!lLoginID) return kInvalidHandle;
    if (!pOutParam) return kBadParam;
    tagQX_OUT_ISCSI_TARGETS out = LocalCopy(pOutParam);
    // The stride is the first element's size: without one nothing fits.
    if (!out.pstuTargets || out.nMaxCount <= 0 || out.pstuTargets->dwSize == 0) return kBadParam;
    CReqStorageGetISCSITargets some;
    CReqStorageGetISCSITargetsAll all;
    int result = 0;
    const std::list<tagQX_ISCSI_TARGET>* targets = nullptr;
    if (pInParam) {
        tagQX_IN_ISCSI_TARGETS in{};
        in.dwSize = sizeof in;
        InterfaceParamConvert(pInParam, &in);
        result = Send(*this, lLoginID, some, 0, nWaitTime, [&](const tagReqPublicParam& pub) {
            some.SetRequestInfo(pub, in.pszAddress, in.nPort, in.pszUserName, in.pszPassword);
        });
        targets = &some.GetTargets();
    } else {
        result = Send(*this, lLoginID, all, 0, nWaitTime);
        targets = &all.GetTargets();
    }
    if (result != 0) return result;
    out.nRetCount = 0;
    for (const tagQX_ISCSI_TARGET& target : *targets) {
        if (out.nRetCount >= out.nMaxCount) break;
        InterfaceParamConvert(&target, element(out.pstuTargets, out.nRetCount++));
    }
    CopyVersioned(&out, pOutParam);
    return 0;
}

int CMatrixFunMdl::GetStorageDevice(long lLoginID, const char* name, tagQX_STORAGE_DEVICE* device, int nWaitTime)
{
    if (!lLoginID) return kInvalidHandle;
    if (!name || !*name || !device) return kBadParam;
    // The disk list of older devices (device state 56) is not read here.
    if (!IsMethodSupported(lLoginID, "devStorage.getDeviceInfo", nWaitTime)) return static_cast<int>(kModuleNotBuilt);
    ScopedObject storage(*this, lLoginID, 0, &CMatrixFunMdl::StorageDevDestroy, nWaitTime,
                         [&](unsigned int& id) { return StorageDevInstance(lLoginID, name, id, nWaitTime); });
    if (storage.result < 0) return storage.result;
    CReqStorageDevGetDeviceInfo request;
    const int result = Send(*this, lLoginID, request, storage.id(), nWaitTime);
    if (result == 0) InterfaceParamConvert(&request.GetDevice(), device);
    return result;
}

int CMatrixFunMdl::GetStorageDeviceNames(long lLoginID, tagQX_STORAGE_DEVICE_NAME* names, int nMaxCount,
                                         int* pnRetCount, int nWaitTime)
{
    if (!lLoginID) return kInvalidHandle;
    if (!names || !pnRetCount || nMaxCount <= 0) return kBadParam;
    if (!IsMethodSupported(lLoginID, "devStorage.factory.getCollect", nWaitTime))
        return static_cast<int>(kModuleNotBuilt);
    CReqStorageDevCollect request;
    const int result = Send(*this, lLoginID, request, 0, nWaitTime);
    if (result != 0) return result;
    int count = 0;
    for (const tagQX_STORAGE_DEVICE_NAME& entry : request.GetNames()) {
        if (count >= nMaxCount) break;
        tagQX_STORAGE_DEVICE_NAME& into = names[count++];
        memcpy(into.szName, entry.szName, sizeof into.szName);
        into.szName[sizeof into.szName - 1] = '\0';
    }
    *pnRetCount = count;
    return result;
}
