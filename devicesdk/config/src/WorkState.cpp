// The device work state: device and channel states, record states and disks.
#include <cstring>

#include "ChannelRecords.h"
#include "ConfigLogCodes.h"
#include "IOReplies.h"
#include "ReceiveData.h"
#include "Transaction.h"
#include "config/DevConfig.h"
#include "config/IOControlTypes.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kDeviceStateSearch = 11;
const int kDiskInfoQuery = 2;
const int kDiskAnswerSize = 1824;

// One device-state read: the 8-bit value goes to request byte 9, the selector to byte 8.
int readState(afk_device_s* device, NET_DEV_WORKSTATE* state, int value, int selector, int waitTime)
{
    receivedata_s wait(reinterpret_cast<char*>(state), sizeof *state, nullptr);
    auto param = cfgrec::SearchChannel(cfgio::QueryDEVWorkStateFunc, cfgtx::UserFor(wait, waitTime),
                                       kDeviceStateSearch, value, selector);
    const int run = cfgtx::Run(device, 2, &param, wait, waitTime);
    if (run == cfgtx::kSentOnly) return 0;
    if (run != cfgtx::kSignalled) return run;
    return wait.result == -1 ? static_cast<int>(CLIENT_ERR_BAD_REPLY) : 0;
}

} // namespace

int CDevConfig::GetDEVWorkState(afk_device_s* device, NET_DEV_WORKSTATE* state, int waitTime)
{
    if (!state) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    memset(state, 0, sizeof *state);
    int result = readState(device, state, 0, 0, waitTime);
    if (result < 0) return result;
    // From here on a failure leaves nothing of the partial answer behind.
    auto fail = [state](int error) {
        memset(state, 0, sizeof *state);
        return error;
    };
    result = readState(device, state, 0xFF, 1, waitTime);
    if (result < 0) return fail(result);

    char records[16] = {};
    int length = 0;
    result = QueryRecordState(device, records, sizeof records, &length, waitTime, 0);
    if (result < 0) return fail(result);
    for (int i = 0; i < 16; ++i) state->stChanStatic[i].byRecordStatic = static_cast<uint8_t>(records[i]);

    unsigned char disks[kDiskAnswerSize] = {};
    length = 0;
    result = QuerySystemInfo(device, kDiskInfoQuery, reinterpret_cast<char*>(disks), sizeof disks, &length, waitTime, 0);
    if (result < 0) return fail(result);
    if (!cfgio::ReadDiskEntries(disks, length, *state)) return fail(static_cast<int>(CLIENT_ERR_BAD_REPLY));
    return result;
}
