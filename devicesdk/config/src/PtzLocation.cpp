// The PTZ position of a remote channel (state type 54): the legacy state
// road first, then, on a device that speaks JSON-RPC, the head's status,
// which completes the record and stands in for a failed legacy answer.
#include <cstddef>
#include <cstring>

#include "ConfigLogCodes.h"
#include "Platform/SdkLog.h"
#include "Transaction.h"
#include "config/DevConfig.h"
#include "manager/Manager.h"
#include "media/PtzTypes.h"
#include "media/ReqPtzControl.h"

namespace {

const int kRecordSize = static_cast<int>(sizeof(QX_PTZ_LOCATION_INFO));
const int kProbeWait = 4000;
const int kStatusWait = 3000;

using Location = QX_PTZ_LOCATION_INFO;
struct Span {
    size_t offset, size;
};
constexpr Span between(size_t from, size_t to)
{
    return {from, to - from};
}
// What the JSON status fills, from the states on: the reserved bytes are not among it.
const Span kStatusFields[] = {between(offsetof(Location, bState), offsetof(Location, reserved1)),
                              between(offsetof(Location, dwSequence), offsetof(Location, reserved))};
const Span kPosition = between(offsetof(Location, nPTZPan), offsetof(Location, bState));

void copyField(char* buffer, const Location& status, const Span& field)
{
    memcpy(buffer + field.offset, reinterpret_cast<const char*>(&status) + field.offset, field.size);
}

} // namespace

int CDevConfig::queryPtzLocation(afk_device_s* device, char* buffer, int bufferLength, int* returned, int waitTime,
                                 int remoteChannel)
{
    if (bufferLength < kRecordSize) {
        SDK_LOG(0, cfglog::kLogBadParam, "No enough space. now have space %d, need space %d", bufferLength,
                kRecordSize);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    int legacy = -1;
    const int run = runStateRoad(device, 54, 0, remoteChannel, buffer, bufferLength, returned, waitTime, legacy);
    if (run == cfgtx::kSentOnly) return 0;
    // The device's refusal, like no answer at all, leaves the record to the JSON status.
    int result = run != cfgtx::kSignalled ? run : legacy == 0 ? 0 : static_cast<int>(CLIENT_ERR_NO_RESULT);

    const long login = reinterpret_cast<long>(device);
    if (m_pManager->IsSupportF6(login, kProbeWait) != 1) return result;
    QX_PTZ_LOCATION_INFO status{};
    memcpy(&status.nChannelID, buffer, sizeof status.nChannelID);
    CReqPtzControl ptz(m_pManager);
    if (ptz.PTZControl_GetStatus(login, status.nChannelID, &status, kStatusWait) != 0) return result;
    for (const Span& field : kStatusFields) copyField(buffer, status, field);
    // A legacy answer's position is kept; the JSON one fills in for a missing answer.
    if (result != 0) copyField(buffer, status, kPosition);
    *returned = kRecordSize;
    return 0;
}
