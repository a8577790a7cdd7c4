// The device talker over the device SDK's talk functions.
#include "AudioTalk/DeviceTalker.h"

#include <algorithm>
#include <cstring>

#include "AudioTalk/AudioEncoder.h"
#include "AudioTalk/TalkHandleSet.h"
#include "KQCommon/MobileLog.h"
#include "devicesdk/ClientSdk.h"

namespace Velkor {
namespace KQCommon {

namespace {
// Opens a talk session on a logged-in device through the device SDK, sends it encoded audio and
// passes the device's audio back to the talker. getStream first settles the format, if asked to by
// querying the device, then sets the talk modes, starts the talk and ends with talkPrepare.
// m_talkHandle, guarded by m_talkLock, is -1 while no talk is open, and sending and closing both
// test it. Incoming audio reaches the talker through CTalkHandleSet, since the SDK holds just a
// raw pointer.
const char TAG[] = "DeviceTalker";
const int kTalkFormatState = 9;
const int kQueryWaitMs = 3000;
const int kMaxFormats = 64;

// The mask drops the top four bits of the SDK's error value before it is logged.
unsigned lastDeviceError() { return CLIENT_GetLastError() & 0x0FFFFFFF; }

struct TalkTransferParam {
    uint32_t dwSize;
    int32_t bTalkWithChannel;
};
// The SDK reads this record by its raw layout, so padding or an added field must not go unnoticed.
static_assert(sizeof(TalkTransferParam) == 8, "the talk transfer record");
}  // namespace

DeviceTalker::DeviceTalker(void* loginHandle, bool isTalkWithChannel, int channel, bool isAutoDecideParam)
    : m_loginHandle(reinterpret_cast<long>(loginHandle)), m_isTalkWithChannel(isTalkWithChannel), m_channel(channel),
      m_isAutoDecideParam(isAutoDecideParam)
{
    KQ_LOG(4, TAG,
           "create DeviceTalker: loginHandle = %ld; isTalkWithChannel = %d; channel = %d; isAutoDecideParam = %d.\r\n",
           m_loginHandle, int(isTalkWithChannel), channel, int(isAutoDecideParam));
    // Registered at the end of construction, once the members are set; callbacks are let through
    // for registered talkers alone.
    CTalkHandleSet::addTalkHandle(this);
}

DeviceTalker::~DeviceTalker()
{
    // Both calls belong in this destructor's body, while the object is still a DeviceTalker.
    // closeStream does nothing if the talk is already closed.
    stopTalk();
    closeStream();
}

const std::vector<TalkFormat>& DeviceTalker::preferredFormats()
{
    // Order is preference: each entry is device encode code, bits, rate. A-law at 8000 and 16000
    // Hz comes first, then mu-law, then raw PCM, and the 8192 Hz variants last.
    static const std::vector<TalkFormat> kPreferred = {
        {2, 16, 8000}, {2, 16, 16000}, {4, 16, 8000}, {4, 16, 16000},
        {1, 16, 8000}, {1, 16, 16000}, {2, 16, 8192}, {4, 16, 8192},
    };
    return kPreferred;
}

int DeviceTalker::getEncodeTypeFromDuzADE(int deviceCode)
{
    switch (deviceCode) {
    case 1: return kEncodeRawPcm16;
    case 2: return kEncodeG711A;
    case 4: return kEncodeG711U;
    // An unknown device code becomes kEncodeRawPcm, which getEncodeTypeForDuzADE maps to 1, so the
    // two mappings are not exact inverses: device code 3 comes back as 1.
    default: return kEncodeRawPcm;
    }
}

int DeviceTalker::getEncodeTypeForDuzADE(int talkerCode)
{
    switch (talkerCode) {
    case kEncodeG711A: return 2;
    case kEncodeG711U: return 4;
    default: return 1;
    }
}

TalkFormat DeviceTalker::getPreferSupportedFormatList(const std::vector<TalkFormat>& preferred,
                                                      const std::vector<TalkFormat>& device)
{
    // The outer loop runs over the preferences, so their order beats the device's. If the device
    // lists {1, 16, 8000} and then {4, 16, 8000}, the second is returned.
    for (const TalkFormat& want : preferred)
        for (const TalkFormat& have : device)
            if (have.encodeType == want.encodeType && have.dwSampleRate == want.dwSampleRate &&
                have.nAudioBit == want.nAudioBit)
                return have;
    // With no match the device's first format is taken, so the device list must not be empty;
    // decideParameters returns earlier in that case.
    return device.front();
}

bool DeviceTalker::decideParameters()
{
    QXDEV_TALKFORMAT_LIST list;
    std::memset(&list, 0, sizeof(list));
    int returned = 0;
    const BOOL ok = CLIENT_QueryDevState(m_loginHandle, kTalkFormatState, reinterpret_cast<char*>(&list),
                                         int(sizeof(list)), &returned, kQueryWaitMs);
    // The device's count is clamped to the records the list holds and to
    // the bytes the query returned.
    const int returnedRecords = returned > int(sizeof(int)) ? (returned - int(sizeof(int))) / int(sizeof(list.type[0])) : 0;
    // A negative count becomes zero. If the device claims 100 formats but the query returned 3
    // whole records, 3 are read.
    int count = list.nSupportNum < 0 ? 0 : list.nSupportNum;
    count = std::min(std::min(count, kMaxFormats), returnedRecords);
    if (!ok || count == 0) {
        KQ_LOG(1, TAG, "CLIENT_QueryDevState + QX_DEVSTATE_TALK_ECTYPE failed!!!, error=%d\r\n", int(lastDeviceError()));
        return false;
    }
    std::vector<TalkFormat> device;
    for (int i = 0; i < count; ++i) {
        const QXDEV_TALKDECODE_INFO& info = list.type[i];
        KQ_LOG(4, TAG, "sampleDepth>%d sampleRate>%d encodeType>%d\r\n", info.nAudioBit, int(info.dwSampleRate),
               info.encodeType);
        device.push_back({info.encodeType, info.nAudioBit, info.dwSampleRate});
    }
    const TalkFormat chosen = getPreferSupportedFormatList(preferredFormats(), device);
    // From here on the talker's own fields hold the device's choice and replace the values set
    // from the JSON.
    encodeType = getEncodeTypeFromDuzADE(chosen.encodeType);
    sampleDepth = chosen.nAudioBit;
    sampleRate = int(chosen.dwSampleRate);
    return true;
}

int DeviceTalker::getStream()
{
    // This must run before the record below is filled, because it may change the encode type,
    // depth and rate. If the query fails no talk is started.
    if (m_isAutoDecideParam && !decideParameters())
        return -1;
    QXDEV_TALKDECODE_INFO info;
    std::memset(&info, 0, sizeof(info));
    info.encodeType = getEncodeTypeForDuzADE(encodeType);
    info.nAudioBit = sampleDepth;
    info.dwSampleRate = unsigned(sampleRate);
    KQ_LOG(4, TAG, "getStream->encodeType:%d\r\n", info.encodeType);
    KQ_LOG(4, TAG, "getStream->dwSampleRate:%d\r\n", int(info.dwSampleRate));
    KQ_LOG(4, TAG, "getStream->nAudioBit:%d\r\n", info.nAudioBit);
    CLIENT_SetDeviceMode(m_loginHandle, CLIENT_DEVMODE_TALK_ENCODE, &info);
    CLIENT_SetDeviceMode(m_loginHandle, CLIENT_DEVMODE_TALK_OWN_SOUND, nullptr);
    // The first field tells the SDK the size of the record.
    TalkTransferParam transfer = {sizeof(TalkTransferParam), m_isTalkWithChannel ? 1 : 0};
    CLIENT_SetDeviceMode(m_loginHandle, CLIENT_DEVMODE_TALK_TRANSFER, &transfer);
    // The channel is set just for talks with a channel, and its mode is given before the talk
    // starts.
    if (m_isTalkWithChannel)
        CLIENT_SetDeviceMode(m_loginHandle, CLIENT_DEVMODE_TALK_CHANNEL, &m_channel);
    long handle;
    {
        // The lock is held until the handle is stored, so a concurrent send waits and then sees
        // the final state. The SDK reports failure as 0, which is stored as -1, the value the
        // other methods test for.
        std::lock_guard<std::mutex> lock(m_talkLock);
        handle = CLIENT_StartTalkEx(m_loginHandle, &onAudioDataFromDevice, reinterpret_cast<long>(this));
        m_talkHandle = handle == 0 ? -1 : handle;
    }
    KQ_LOG(4, TAG, "getStream->%d\r\n", handle == 0 ? -1 : 1);
    if (handle == 0) {
        KQ_LOG(1, TAG, "CLIENT_StartTalkEx failed, ret=%d. error=%d\r\n", -1, int(lastDeviceError()));
        return -1;
    }
    // Reached with the lock released, so talkPrepare may lead to sendAudioData without locking
    // this mutex twice.
    return talkPrepare();
}

void DeviceTalker::closeStream()
{
    KQ_LOG(4, TAG, "slose stream !\r\n");
    // Sharing the lock with sendAudioData means the handle cannot be stopped in the middle of a
    // send.
    std::lock_guard<std::mutex> lock(m_talkLock);
    if (m_talkHandle != -1) {
        CLIENT_StopTalkEx(m_talkHandle);
        m_talkHandle = -1;
    }
}

int DeviceTalker::sendAudioData(unsigned char* data, int, int len)
{
    std::lock_guard<std::mutex> lock(m_talkLock);
    // Without an open talk the block is dropped and 0 returned; otherwise the result is the SDK's
    // own.
    if (m_talkHandle == -1)
        return 0;
    return int(CLIENT_TalkSendData(m_talkHandle, reinterpret_cast<char*>(data), unsigned(len)));
}

void onAudioDataFromDevice(long, char* data, unsigned int len, unsigned char, long user)
{
    // Device audio arrives on the device SDK's threads: the talker is used
    // only while it is alive, as the other callbacks do.
    void* talker = reinterpret_cast<void*>(user);
    // The pass is held until this function returns, so a removal that waits for callbacks also
    // waits for recvAudioData. Casting and using the pointer comes after the check.
    CTalkerCallbackPass pass(talker);
    if (!pass)
        return;
    static_cast<DeviceTalker*>(talker)->recvAudioData(reinterpret_cast<unsigned char*>(data), 0, int(len));
}

}  // namespace KQCommon
}  // namespace Velkor
