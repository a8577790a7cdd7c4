// The device's remote-device and remote-channel tables, which the window
// sources refer to, and the process-wide cache of the remote devices last
// read. The cache holds the devices' user names and passwords: it is locked
// for every fill and lookup, never logged, and wiped when the SDK stops.
#include <strings.h>

#include <cstring>
#include <list>
#include <mutex>

#include "MatrixCall.h"
#include "configreq/ReqConfigRemote.h"
#include "matrix/RemoteDevices.h"

using namespace matrixcall;

namespace {

struct RemoteDeviceCache {
    std::mutex lock;
    std::list<QXRemoteDevice> devices;
};

RemoteDeviceCache& cache()
{
    static RemoteDeviceCache shared;
    return shared;
}

void wipe(std::list<QXRemoteDevice>& devices)
{
    for (QXRemoteDevice& device : devices) {
        explicit_bzero(device.szUser, sizeof device.szUser);
        explicit_bzero(device.szPwd, sizeof device.szPwd);
    }
    devices.clear();
}

} // namespace

int CMatrixFunMdl::GetRemoteDeviceList(long lLoginID, std::list<QXRemoteDevice>& devices, unsigned int object,
                                       int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    CReqConfigRemoteDevice request(true);
    const int result = Send(*this, lLoginID, request, object, nWaitTime,
                            [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, nullptr); });
    if (result == 0) {
        wipe(devices);
        devices = request.m_lstDevices;
    }
    wipe(request.m_lstDevices);
    return result;
}

int CMatrixFunMdl::GetRemoteDevice(long lLoginID, const char* deviceID, QXRemoteDevice& device, unsigned int object,
                                   int nWaitTime, int bRefresh)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!deviceID) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    RemoteDeviceCache& shared = cache();
    if (bRefresh) {
        // Read outside the lock: a slow device holds up no other lookup.
        std::list<QXRemoteDevice> fresh;
        const int result = GetRemoteDeviceList(lLoginID, fresh, object, nWaitTime);
        if (result < 0) return result;
        std::lock_guard<std::mutex> hold(shared.lock);
        wipe(shared.devices);
        shared.devices.swap(fresh);
    }
    std::lock_guard<std::mutex> hold(shared.lock);
    for (const QXRemoteDevice& known : shared.devices)
        if (strcasecmp(known.szID, deviceID) == 0) {
            device = known;
            return 0;
        }
    return static_cast<int>(CLIENT_ERR_NOT_REGISTERED);
}

int CMatrixFunMdl::GetRemoteChannel(long lLoginID, int nChannel, QXRemoteChannel& channel, unsigned int object,
                                    int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    CReqConfigRemoteChannel request(true);
    const int result = Send(*this, lLoginID, request, object, nWaitTime,
                            [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, nChannel); });
    if (result < 0) return result;
    if (request.m_lstChannels.empty()) return -1;
    channel = request.m_lstChannels.front();
    return result;
}

void ClearRemoteDeviceCache()
{
    RemoteDeviceCache& shared = cache();
    std::lock_guard<std::mutex> hold(shared.lock);
    wipe(shared.devices);
}
