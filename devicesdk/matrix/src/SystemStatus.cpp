// A decoder's system status: processors, memory, fans, power supplies and
// batteries, temperature sensors; each part asked only when the caller
// wants it, the failures reported through the thread's last error.
#include <algorithm>
#include <iterator>
#include <list>

#include "MatrixCall.h"
#include "manager/Manager.h"
#include "status/DeviceStatusRequests.h"

using namespace matrixcall;

namespace {

const int kMostCpus = 16;

// The entries of `list` in order into `records`, at most `capacity`: how many went.
template <class T, size_t N>
int fill(const std::list<T>& list, T (&records)[N])
{
    int count = 0;
    for (const T& entry : list) {
        if (count >= static_cast<int>(N)) break;
        records[count++] = entry;
    }
    return count;
}

// A "faceBoard" question: on the device's face-board object when it offers
// one, else without object.
template <class Request>
int onFaceBoard(CMatrixFunMdl& module, long login, Request& request, int waitMs)
{
    if (!module.IsMethodSupported(login, "faceBoard.factory.instance", waitMs)) return Send(module, login, request, 0, waitMs);
    ScopedObject board(module, login, 0, &CMatrixFunMdl::FaceBoardDestroy, waitMs,
                       [&](unsigned int& id) { return module.FaceBoardInstance(login, id, waitMs); });
    if (board.result < 0) return board.result;
    if (board.id() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    return Send(module, login, request, board.id(), waitMs);
}

} // namespace

int CMatrixFunMdl::GetCpuCount(long lLoginID, int& count, unsigned int object, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    CReqGetCPUCount request;
    const int result = Send(*this, lLoginID, request, object, nWaitTime);
    if (result == 0) count = request.GetCount();
    return result;
}

int CMatrixFunMdl::GetCpuUsage(long lLoginID, int index, tagQX_CPU_INFO* info, unsigned int object, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!info) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqGetCPUUsage request;
    const int result = Send(*this, lLoginID, request, object, nWaitTime,
                            [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, index); });
    if (result == 0) info->nUsage = request.GetUsage();
    return result;
}

int CMatrixFunMdl::GetMemoryInfo(long lLoginID, tagQX_MEMORY_INFO* memory, unsigned int object, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!memory) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqGetMemoryInfo request;
    const int result = Send(*this, lLoginID, request, object, nWaitTime);
    if (result == 0) CopyVersioned(&request.GetMemory(), memory);
    return result;
}

int CMatrixFunMdl::GetFanSpeed(long lLoginID, tagQX_FAN_STATUS* fans, unsigned int object, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!fans) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqGetFanSpeed request;
    const int result = Send(*this, lLoginID, request, object, nWaitTime);
    if (result != 0) return result;
    fans->bEnable = 1;
    fans->nCount = fill(request.GetFans(), fans->stuFans);
    return result;
}

int CMatrixFunMdl::GetTemperatureStatus(long lLoginID, tagQX_TEMPERATURE_STATUS* sensors, unsigned int object,
                                        int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!sensors) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqGetTemperature request;
    const int result = Send(*this, lLoginID, request, object, nWaitTime);
    if (result != 0) return result;
    sensors->bEnable = 1;
    sensors->nCount = fill(request.GetSensors(), sensors->stuTemps);
    return result;
}

int CMatrixFunMdl::GetPowerStatus(long lLoginID, tagQX_POWER_STATUS* power, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!power) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!IsMethodSupported(lLoginID, "faceBoard.getPowerState", nWaitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    CReqGetPowerState request;
    const int result = onFaceBoard(*this, lLoginID, request, nWaitTime);
    if (result != 0) return result;
    power->bEnable = 1;
    power->nCount = fill(request.GetPowers(), power->stuPowers);
    power->nBatteryNum = fill(request.GetBatteries(), power->stuBatteries);
    return result;
}

namespace {

// One wanted part: its request into a local record of the SDK's version,
// copied to the caller's on success; a failure becomes the last error.
template <class Part, class Ask>
bool askPart(CManager& manager, Part* caller, Ask ask)
{
    if (!caller) return false;
    Part local{};
    local.dwSize = sizeof local;
    const int result = ask(local);
    if (result < 0) {
        manager.SetLastError(static_cast<unsigned int>(result));
        return false;
    }
    CopyVersioned(&local, caller);
    return true;
}

} // namespace

int CMatrixFunMdl::QuerySystemStatus(long lLoginID, tagQX_SYSTEM_STATUS* status, int nWaitTime)
{
    if (!lLoginID) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    if (!status || status->dwSize == 0) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    const tagQX_SYSTEM_STATUS wanted = LocalCopy(status);
    if (!wanted.pstuCPU && !wanted.pstuMemory && !wanted.pstuFan && !wanted.pstuPower && !wanted.pstuTemperature) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    bool filled = false;
    filled |= askPart(*m_pManager, wanted.pstuCPU, [&](tagQX_CPU_STATUS& cpu) {
        int count = 0;
        const int result = GetCpuCount(lLoginID, count, 0, nWaitTime);
        if (result < 0) return result;
        cpu.bEnable = 1;
        cpu.nCount = std::min(std::max(count, 0), kMostCpus);
        for (int i = 0; i < cpu.nCount; ++i) {
            cpu.stuCPUs[i].dwSize = sizeof cpu.stuCPUs[i];
            GetCpuUsage(lLoginID, i, &cpu.stuCPUs[i], 0, nWaitTime);
        }
        return result;
    });
    filled |= askPart(*m_pManager, wanted.pstuFan,
                      [&](tagQX_FAN_STATUS& fans) { return GetFanSpeed(lLoginID, &fans, 0, nWaitTime); });
    filled |= askPart(*m_pManager, wanted.pstuMemory, [&](tagQX_MEMORY_STATUS& memory) {
        memory.stuMemory.dwSize = sizeof memory.stuMemory;
        const int result = GetMemoryInfo(lLoginID, &memory.stuMemory, 0, nWaitTime);
        if (result >= 0) memory.bEnable = 1;
        return result;
    });
    filled |= askPart(*m_pManager, wanted.pstuPower,
                      [&](tagQX_POWER_STATUS& power) { return GetPowerStatus(lLoginID, &power, nWaitTime); });
    filled |= askPart(*m_pManager, wanted.pstuTemperature, [&](tagQX_TEMPERATURE_STATUS& sensors) {
        return GetTemperatureStatus(lLoginID, &sensors, 0, nWaitTime);
    });
    return filled ? 1 : 0;
}
