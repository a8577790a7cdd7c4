// Platform configuration blocks by command and sub-command, and the state of
// a transparent serial port. The reads are the configuration transaction
// without its type filter; the serial state comes back as key lines.
#include <cstdint>
#include <cstring>

#include "ChannelRecords.h"
#include "ConfigCallbacks.h"
#include "ConfigLogCodes.h"
#include "ReceiveData.h"
#include "SerialStateReader.h"
#include "Transaction.h"
#include "config/DevConfig.h"
#include "devicesdk/DeviceSdk.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {

// The serial reply is read as terminated text inside this many bytes.
const int kSerialReplySize = 256;

using devconfig::finish;

int QueryPlatFormFunc(void*, unsigned char* data, unsigned int length, void*, void* user)
{
    auto* wait = static_cast<receivedata_s*>(user);
    if (!wait) return -1;
    if (!wait->data || !wait->datalen) return finish(*wait, wait->result, -1);
    // The room needed is reported even when the reply does not fit; a reply
    // that does not fit is not copied.
    *wait->datalen = static_cast<int>(length);
    if (length > static_cast<unsigned int>(wait->maxlen)) return finish(*wait, wait->result, -1);
    if (length && data) memcpy(wait->data, data, length);
    return finish(*wait, 0, 1);
}

int QueryTransComFunc(void*, unsigned char* data, unsigned int length, void* reply, void* user)
{
    auto* wait = static_cast<receivedata_s*>(user);
    if (!wait) return -1;
    if (!wait->data || !wait->datalen) return finish(*wait, wait->result, -1);
    // Only as much as leaves the terminator in place.
    const unsigned int room = wait->maxlen > 0 ? static_cast<unsigned int>(wait->maxlen) - 1 : 0;
    const unsigned int copied = data ? (length < room ? length : room) : 0;
    if (copied) memcpy(wait->data, data, copied);
    wait->data[copied] = '\0';
    const bool refused = reinterpret_cast<intptr_t>(reply) == 2;
    return finish(*wait, refused ? 1 : 0, 1);
}

} // namespace

int CDevConfig::GetPlatFormInfo(afk_device_s* device, unsigned int command, int subCommand, int, void* buffer,
                                unsigned int bufferSize, unsigned int* returned, int waitTime)
{
    if (!buffer || !returned) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    *returned = 0;
    memset(buffer, 0, bufferSize);
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);

    int replyLength = 0;
    receivedata_s wait(static_cast<char*>(buffer), static_cast<int>(bufferSize), &replyLength);
    auto param = cfgrec::SearchChannel(QueryPlatFormFunc, cfgtx::UserFor(wait, waitTime), 5,
                                       static_cast<int>(command), subCommand);
    const int run = cfgtx::Run(device, 2, &param, wait, waitTime);
    *returned = static_cast<unsigned int>(replyLength);
    if (run == cfgtx::kSentOnly) return 0;
    if (run != cfgtx::kSignalled) return run;
    return wait.result == -1 ? static_cast<int>(CLIENT_ERR_NO_RESULT) : 0;
}

int CDevConfig::SetPlatFormInfo(afk_device_s* device, unsigned int command, int subCommand, int, const void* buffer,
                                unsigned int bufferSize, int)
{
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!buffer || bufferSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    int acknowledgement = -1;
    receivedata_s wait;
    wait.data = reinterpret_cast<char*>(&acknowledgement);
    wait.maxlen = sizeof acknowledgement;
    auto param = cfgrec::ConfigChannel(
        cfgcb::SetupConfigFunc, &wait, 5,
        cfgrec::BlockWrite{static_cast<int>(command), subCommand, buffer, static_cast<int>(bufferSize)});
    int error = 0;
    afk_channel_s* opened = device->open_channel(device, 8, &param, &error);
    if (!opened) return error;
    return opened->close(opened) ? 0 : static_cast<int>(CLIENT_ERR_CHANNEL_CLOSE_FAILED);
}

int CDevConfig::QueryTransComParams(afk_device_s* device, int portType, QX_COMM_STATE* state, int waitTime)
{
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!state) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);

    char reply[kSerialReplySize] = {};
    int replyLength = 0;
    receivedata_s wait(reply, kSerialReplySize, &replyLength);
    auto param = cfgrec::SearchChannel(QueryTransComFunc, cfgtx::UserFor(wait, waitTime), 16, portType, portType);
    int error = 0;
    afk_channel_s* channel = device->open_channel(device, 2, &param, &error);
    if (!channel) return error;
    if (waitTime == 0) {
        channel->close(channel);
        return 0;
    }
    const bool signalled = WaitForSingleObjectEx(wait.hRecEvt, static_cast<unsigned int>(waitTime)) == 0;
    channel->close(channel);
    ResetEventEx(wait.hRecEvt);
    if (!signalled) return static_cast<int>(CLIENT_ERR_TIMEOUT);
    if (wait.result == -1) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (wait.result == 1) return static_cast<int>(CLIENT_ERR_REFUSED);

    return cfgserial::ReadState(reply, *state);
}
