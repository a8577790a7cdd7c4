// JSON configuration written by name, the device's system information by
// name, and the device's clock, each one library call.
#include "AVBridgeErrors.h"
#include "avbridge/AVDuzADEMgr.h"
#include "manager/Manager.h"

using namespace avbridge;

namespace {

const uint32_t kRestartBit = 1u << 1;

} // namespace

int CAVDuzADEMgr::SetNewConfig(long lLoginID, const char* szCommand, int nChannelID, const char* szInBuffer,
                               unsigned int, int* error, int* restart, int waittime)
{
    if (!m_AVDuzADEAPI.AV_SetupConfig) {
        if (error) *error = static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
        return 0;
    }
    const AV_DUZADE::tagAV_IN_SetupConfig in{sizeof(in), szCommand, nChannelID, szInBuffer};
    AV_DUZADE::tagAV_OUT_SetupConfig out{sizeof(out), 0};
    if (!m_AVDuzADEAPI.AV_SetupConfig(lLoginID, &in, &out, waittime)) {
        TransmitLastError();
        return 0;
    }
    if (restart) *restart = (out.nOptions & kRestartBit) ? 1 : 0;
    return 1;
}

int CAVDuzADEMgr::QueryNewSysInfo(long lLoginID, const char* szCommand, int nChannelID, char* szOutBuffer,
                                  unsigned int dwOutBufferSize, int*, int waittime)
{
    if (!m_AVDuzADEAPI.AV_QueryNewSystemInfo) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    AV_DUZADE::tagAV_IN_QueryNewSystemInfo in{sizeof(in), szCommand, nChannelID, szOutBuffer, dwOutBufferSize,
                                              waittime};
    if (m_AVDuzADEAPI.AV_QueryNewSystemInfo(lLoginID, &in)) return 1;
    TransmitLastError();
    return 0;
}

int CAVDuzADEMgr::GetDeviceTime(long lLoginID, NET_TIME* pDeviceTime, int waittime)
{
    if (!pDeviceTime) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!m_AVDuzADEAPI.AV_GetDeviceTime) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    const AV_DUZADE::tagAV_Small in{sizeof(in)};
    AV_DUZADE::tagAV_DeviceTime out{};
    out.dwSize = sizeof(out);
    out.stuTime.dwSize = sizeof(out.stuTime);
    if (!m_AVDuzADEAPI.AV_GetDeviceTime(lLoginID, &in, &out, waittime)) {
        TransmitLastError();
        return 0;
    }
    *pDeviceTime = ConvertAVTimeToNetTime(out.stuTime);
    return 1;
}

int CAVDuzADEMgr::SetDeviceTime(long lLoginID, const NET_TIME* pDeviceTime)
{
    if (!pDeviceTime) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!m_AVDuzADEAPI.AV_SetDeviceTime) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    const AV_DUZADE::tagAV_DeviceTime in{sizeof(in), ConvertNetTimeToAVTime(pDeviceTime)};
    AV_DUZADE::tagAV_Small out{sizeof(out)};
    if (m_AVDuzADEAPI.AV_SetDeviceTime(lLoginID, &in, &out, 0)) return 1;
    TransmitLastError();
    return 0;
}
