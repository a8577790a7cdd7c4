// The disk, storage and burner state types: the disk-information answer
// read as disk blocks, recording ranges and per-disk times, the storage
// texts of the decoder module, and the burner lists and requests.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>

#include "ByteFields.h"
#include "ConfigLogCodes.h"
#include "DiskAnswer.h"
#include "StateQueries.h"
#include "StorageStateReaders.h"
#include "Platform/SdkLog.h"
#include "config/DevConfig.h"
#include "config/StorageStateHooks.h"
#include "devicesdk/BurnSdk.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "rpc/RpcObject.h"

namespace {

int unregisteredList(long, unsigned int, QX_BURNING_DEVINFO&, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }
int unregisteredDoor(long, tagNET_DEVSTATE_BURNERDOOR&, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }
int unregisteredCheck(long, tagNET_DEVSTATE_DATA_CHECK&, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }
int unregisteredSessions(CManager&, long, int&, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }
int unregisteredStates(const StateRequestSend&, std::vector<tagNET_RECORD_STATE_DETAIL>&)
{
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}
int storageUnregisteredWhole(const StateRequestSend&, int&) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }

std::mutex g_requestsLock;
StorageStateRequests& requestsSlot()
{
    static StorageStateRequests requests;
    return requests;
}

// The disk-information answer, refused when it names more disks than it may hold.
int readDiskAnswer(CDevConfig& config, afk_device_s* device, std::unique_ptr<unsigned char[]>& answer, int& length,
                   int waitTime)
{
    answer.reset(new (std::nothrow) unsigned char[cfgdisk::kAnswerSize]());
    if (!answer) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const int result = config.QuerySystemInfo(device, 2, reinterpret_cast<char*>(answer.get()), cfgdisk::kAnswerSize,
                                              &length, waitTime, 0);
    if (result < 0) return result;
    const uint32_t disks = cfgdisk::DiskCount(answer.get(), length);
    if (disks > cfgdisk::kMostDisks) {
        SDK_LOG(0, cfglog::kLogReplyLength, "invalid ide_num. nTotalNum=%d", static_cast<int>(disks));
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    return result;
}

// A caller's sized record (size field first) as far as both its size and
// its buffer reach; 0 when the buffer cannot hold the size field.
uint32_t callerSize(const char* buffer, int bufferLength)
{
    if (bufferLength < 4) return 0;
    uint32_t size = 0;
    memcpy(&size, buffer, sizeof size);
    return std::min<uint32_t>(size, static_cast<uint32_t>(bufferLength));
}
template <class Record>
void copyBySize(const void* from, void* to, uint32_t size)
{
    if (size > 4) memcpy(static_cast<char*>(to) + 4, static_cast<const char*>(from) + 4, std::min<size_t>(size, sizeof(Record)) - 4);
}

} // namespace

StorageStateRequests::StorageStateRequests()
    : BurnerDeviceList(unregisteredList), BurnerIsEjected(unregisteredDoor), BurnerDataCheck(unregisteredCheck),
      BurnSessionNum(unregisteredSessions), RecordStateAll(unregisteredStates), RecordWholeState(storageUnregisteredWhole)
{
}

void SetStorageStateRequests(const StorageStateRequests& requests)
{
    std::lock_guard<std::mutex> guard(g_requestsLock);
    requestsSlot() = requests;
}

StorageStateRequests StorageStateRequestsInUse()
{
    std::lock_guard<std::mutex> guard(g_requestsLock);
    return requestsSlot();
}

int CDevConfig::queryDiskState(afk_device_s* device, int type, char* buffer, int bufferLength, int* returned,
                               int waitTime)
{
    std::unique_ptr<unsigned char[]> answer;
    int length = 0;
    const int read = readDiskAnswer(*this, device, answer, length, waitTime);
    if (read < 0) {
        if (!answer) SDK_LOG(0, cfglog::kLogNoMemory, "Cannot allocate memory, size=%d", cfgdisk::kAnswerSize);
        return read;
    }
    auto* out = reinterpret_cast<unsigned char*>(buffer);
    if (type == 22) {
        const int result = cfgstorage::RecordingRange(answer.get(), length, out);
        *returned = cfgstorage::kRecordingRange;
        return result;
    }
    if (type == 74) {
        int written = 0;
        const int result = cfgstorage::DiskTimes(answer.get(), length, out, bufferLength / cfgstorage::kDiskTimes, written);
        *returned = written * cfgstorage::kDiskTimes;
        return result;
    }
    // Whether the device numbers its disks in the state byte (ability record byte 148).
    bool numbered = false;
    if (cfgdisk::DiskCount(answer.get(), length) > 0) {
        char ability[2048] = {};
        int abilityLength = 0;
        GetDevFunctionInfo(device, 26, ability, sizeof ability, &abilityLength, 1000);
        numbered = cfgbytes::Le32(reinterpret_cast<unsigned char*>(ability) + 148) != 0;
    }
    unsigned char block[cfgstorage::kDiskBlockLong];
    const int result = cfgstorage::DiskBlock(answer.get(), length, numbered, block);
    if (bufferLength >= cfgstorage::kDiskBlockLong) {
        memcpy(out, block, cfgstorage::kDiskBlockLong);
        *returned = cfgstorage::kDiskBlockLong;
    } else {
        cfgstorage::ShortDiskBlock(block, out);
        *returned = cfgstorage::kDiskBlockShort;
    }
    return result;
}

int CDevConfig::queryStorageState(afk_device_s* device, int type, char* buffer, int bufferLength, int* returned,
                                  int waitTime)
{
    const long login = reinterpret_cast<long>(device);
    auto* out = reinterpret_cast<unsigned char*>(buffer);
    std::string answer;
    switch (type) {
    case 4: case 22: case 74: return queryDiskState(device, type, buffer, bufferLength, returned, waitTime);
    case 10: {
        answer.assign(2704, '\0');
        int length = 0;
        const int result = QuerySystemInfo(device, 13, &answer[0], 2704, &length, waitTime, 0);
        if (result < 0) return result;
        if (length < 144) {
            SDK_LOG(0, cfglog::kLogReplyLength, "invalid buf len. nLen=%d, expValue=%d", length, 144);
            return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        }
        const auto* units = reinterpret_cast<const unsigned char*>(answer.data());
        if (cfgstorage::StorageUnits(units, std::min(length, 2704), out) < 0) {
            SDK_LOG(0, cfglog::kLogReplyLength, "invalid DevNum: %d", cfgbytes::Le32(units + 4));
            return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        }
        *returned = cfgstorage::kDiskBlockLong;
        return result;
    }
    case 11: {
        QX_BURNING_DEVINFO list{};
        if (m_pManager->IsMethodSupported(login, "BurnerManager.getDeviceList", waitTime, nullptr)) {
            IREQ instance("BurnerManager.factory.instance");
            IREQ destroy("BurnerManager.destroy");
            CRpcObject holder(login, m_pManager, &instance, &destroy, waitTime);
            if (holder.GetObjectId() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
            const int result = StorageStateRequestsInUse().BurnerDeviceList(login, holder.GetObjectId(), list, waitTime);
            if (result < 0) memset(&list, 0, sizeof list);
            memcpy(buffer, &list, sizeof list);
            *returned = sizeof list;
            return result;
        }
        answer.assign(6144, '\0');
        int length = 0;
        const int result = QuerySystemInfo(device, 6, &answer[0], 6144, &length, waitTime, 0);
        if (result < 0) return result;
        if (cfgstorage::BurnerList(reinterpret_cast<const unsigned char*>(answer.data()), length, list) < 0)
            return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        memcpy(buffer, &list, sizeof list);
        *returned = sizeof list;
        return result;
    }
    case 26: case 27: {
        // The buffer brings the storage's name.
        const std::string name(buffer, strnlen(buffer, 31));
        if (name.empty()) {
            SDK_LOG(0, cfglog::kLogBadParam, "invalid szName");
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        }
        *returned = 0;
        const int result = cfgstate::TextQuery(*this, device, type == 26 ? 301 : 304, const_cast<char*>(name.c_str()),
                                               1024, waitTime, answer);
        if (result < 0) return result;
        const int read = type == 26 ? cfgstorage::StorageDevice(answer, name, out) : cfgstorage::StorageSpace(answer, name, out);
        if (read < 0) return read;
        *returned = type == 26 ? cfgstorage::kStorageDevice : cfgstorage::kStorageSpace;
        return result;
    }
    case 36: {
        const int result = cfgstate::TextQuery(*this, device, 337, nullptr, 1024, waitTime, answer);
        if (result < 0) return result;
        const int read = cfgstorage::DamageLevels(answer, out);
        if (read < 0) return read;
        *returned = cfgstorage::kDamageLevels;
        return 1;
    }
    case 42: {
        char kinds[256] = {};
        int kindsLength = 0;
        const int counted = QueryDevState(device, 46, kinds, sizeof kinds, &kindsLength, 1000);
        if (counted < 0) return counted;
        const int count = std::min(bufferLength / cfgstorage::kStrategy, static_cast<int>(static_cast<unsigned char>(kinds[0])));
        for (int i = 0; i < count; ++i) {
            const int result = cfgstate::SystemQuery(*this, device, 36, 1024, waitTime, answer, i);
            if (result < 0) {
                *returned = 0;
                return result;
            }
            cfgstorage::Strategy(answer.c_str(), out + i * cfgstorage::kStrategy);
        }
        *returned = count * cfgstorage::kStrategy;
        return 0;
    }
    case 75: {
        const uint32_t size = callerSize(buffer, bufferLength);
        const char* name = nullptr;
        if (bufferLength >= 16) memcpy(&name, buffer + 8, sizeof name);
        if (size == 0 || !name) {
            SDK_LOG(0, cfglog::kLogBadParam, "invalid param. dwSize=%d, szBurnerName=%p", static_cast<int>(size),
                    static_cast<const void*>(name));
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        }
        tagNET_DEVSTATE_BURNERDOOR door{};
        door.dwSize = sizeof door;
        copyBySize<tagNET_DEVSTATE_BURNERDOOR>(buffer, &door, size);
        if (m_pManager->QuerySupportProtocol(login, 2, 2000, nullptr, nullptr) != 2)
            return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
        const int result = StorageStateRequestsInUse().BurnerIsEjected(login, door, waitTime);
        if (result < 0) return result;
        copyBySize<tagNET_DEVSTATE_BURNERDOOR>(&door, buffer, size);
        *returned = static_cast<int>(size);
        return 0;
    }
    case 76: {
        const uint32_t size = callerSize(buffer, bufferLength);
        if (size == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        if (m_pManager->QuerySupportProtocol(login, 2, 2000, nullptr, nullptr) != 2)
            return static_cast<int>(CLIENT_ERR_NO_CONFIG_PACK);
        tagNET_DEVSTATE_DATA_CHECK check{};
        check.dwSize = sizeof check;
        copyBySize<tagNET_DEVSTATE_DATA_CHECK>(buffer, &check, size);
        const int result = StorageStateRequestsInUse().BurnerDataCheck(login, check, waitTime);
        // A check the device calls failed still tells its state.
        if (result < 0 && result != static_cast<int>(CLIENT_ERR_BAD_REPLY)) return result;
        check.szState[sizeof check.szState - 1] = '\0';
        copyBySize<tagNET_DEVSTATE_DATA_CHECK>(&check, buffer, size);
        *returned = static_cast<int>(size);
        return result;
    }
    case 91: {
        int count = 0;
        const int result = StorageStateRequestsInUse().BurnSessionNum(*m_pManager, login, count, waitTime);
        if (result < 0) return result;
        cfgbytes::Put32(out, count);
        *returned = 4;
        return result;
    }
    default: return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    }
}
