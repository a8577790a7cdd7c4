// Storage of a decoder: iSCSI targets, one storage device's record and the
// names of all of them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "MatrixCall.h"
#include "config/DevConfig.h"
#include "manager/Manager.h"
#include "rpc/StorageDeviceRecords.h"
#include "status/StorageDeviceRequests.h"
#include "status/StorageServiceRequests.h"

using namespace matrixcall;

namespace {

// The older devices' disk list (device state 56): a count, then up to 16
// records of 196 bytes.
const int kDiskListState = 56;
const int kDiskListBytes = 3268;
const int kMostDisks = 16;
const size_t kDiskRecord = 196;

struct DiskRecord {
    char name[17];
    uint8_t type;
    int members;
    int32_t member[16];
    uint32_t capacity;
    uint32_t remaining;
};

int32_t word(const char* at)
{
    int32_t value = 0;
    memcpy(&value, at, sizeof value);
    return value;
}

int readDisks(CManager* manager, long login, std::vector<DiskRecord>& disks, int waitMs)
{
    auto* config = manager ? dynamic_cast<CDevConfig*>(manager->Module(ModuleSlot::DevConfig)) : nullptr;
    if (!config) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    std::vector<char> block(kDiskListBytes, 0);
    int returned = 0;
    const int result = config->QueryDevState(deviceOf(login), kDiskListState, block.data(), kDiskListBytes, &returned,
                                             waitMs);
    if (result < 0) return result;
    const int count = std::min(std::max(word(block.data()), 0), kMostDisks);
    for (int i = 0; i < count; ++i) {
        const char* at = block.data() + 4 + kDiskRecord * static_cast<size_t>(i);
        DiskRecord disk{};
        memcpy(disk.name, at, 16);
        disk.type = static_cast<uint8_t>(at[16]);
        disk.members = std::min(std::max(word(at + 20), 0), 16);
        for (int m = 0; m < disk.members; ++m) disk.member[m] = word(at + 24 + 4 * m);
        disk.capacity = static_cast<uint32_t>(word(at + 152));
        disk.remaining = static_cast<uint32_t>(word(at + 156));
        disks.push_back(disk);
    }
    return result;
}

// The disk's type byte as the RAID level: 0, 1, 2 (10), 3 (5), 4 (50).
int raidLevel(uint8_t type)
{
    static const int kLevels[] = {0, 1, 16, 2, 32};
    return type < sizeof kLevels / sizeof kLevels[0] ? kLevels[type] : 0;
}

const size_t kNameAt = offsetof(tagQX_STORAGE_DEVICE_NAME, szName);

// Name `index` into the caller's array, laid out at the first record's size
// (its version): cut to the room that size leaves and terminated, so an
// older, shorter record is never written past.
void putName(tagQX_STORAGE_DEVICE_NAME* names, size_t stride, int index, const char* name, size_t length)
{
    char* text = reinterpret_cast<char*>(names) + stride * static_cast<size_t>(index) + kNameAt;
    const size_t room = std::min(stride, sizeof(tagQX_STORAGE_DEVICE_NAME)) - kNameAt;
    const size_t kept = std::min(strnlen(name, length), room - 1);
    memcpy(text, name, kept);
    text[kept] = '\0';
}

} // namespace

int CMatrixFunMdl::GetISCSITargets(long lLoginID, const tagQX_IN_ISCSI_TARGETS* pInParam,
                                   tagQX_OUT_ISCSI_TARGETS* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pOutParam) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagQX_OUT_ISCSI_TARGETS out = LocalCopy(pOutParam);
    // The stride is the first element's size: without one nothing fits.
    if (!out.pstuTargets || out.nMaxCount <= 0 || out.pstuTargets->dwSize == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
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
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!name || !*name || !device) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!IsMethodSupported(lLoginID, "devStorage.getDeviceInfo", nWaitTime)) {
        std::vector<DiskRecord> disks;
        const int result = readDisks(m_pManager, lLoginID, disks, nWaitTime);
        if (result < 0) return result;
        for (const DiskRecord& disk : disks) {
            if (strcmp(disk.name, name) != 0) continue;
            std::unique_ptr<tagQX_STORAGE_DEVICE> local(new (std::nothrow) tagQX_STORAGE_DEVICE);
            if (!local) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
            SizeStorageDevice(*local);
            snprintf(local->szName, sizeof local->szName, "%s", disk.name);
            local->stuRaid.nLevel = raidLevel(disk.type);
            local->stuRaid.nMemberNum = disk.members;
            for (int m = 0; m < disk.members; ++m)
                snprintf(local->stuRaid.szMembers[m], sizeof local->stuRaid.szMembers[m], "%d", disk.member[m]);
            local->nTotalSpace = static_cast<int64_t>(disk.capacity) << 30;
            local->nFreeSpace = static_cast<int64_t>(disk.remaining) * 1024;
            InterfaceParamConvert(local.get(), device);
            return 0;
        }
        return -1;
    }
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
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    // A record without room for a name byte holds no name at all.
    if (!names || !pnRetCount || nMaxCount <= 0 || names->dwSize <= kNameAt)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const size_t stride = names->dwSize;
    if (!IsMethodSupported(lLoginID, "devStorage.factory.getCollect", nWaitTime)) {
        std::vector<DiskRecord> disks;
        const int result = readDisks(m_pManager, lLoginID, disks, nWaitTime);
        if (result < 0) return result;
        const int count = std::min(nMaxCount, static_cast<int>(disks.size()));
        for (int i = 0; i < count; ++i) {
            const DiskRecord& disk = disks[static_cast<size_t>(i)];
            putName(names, stride, i, disk.name, sizeof disk.name);
        }
        *pnRetCount = count;
        return result;
    }
    CReqStorageDevCollect request;
    const int result = Send(*this, lLoginID, request, 0, nWaitTime);
    if (result != 0) return result;
    int count = 0;
    for (const tagQX_STORAGE_DEVICE_NAME& entry : request.GetNames()) {
        if (count >= nMaxCount) break;
        putName(names, stride, count++, entry.szName, sizeof entry.szName);
    }
    *pnRetCount = count;
    return result;
}
