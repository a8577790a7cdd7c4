// The talker core: preparation of encoder, packer, play port and capture,
// the path of a captured block, received audio and the stop.
#include "AudioTalk/Talker.h"

#include <new>

#include "AudioTalk/AudioEncoder.h"
#include "AudioTalk/AudioPacker.h"
#include "AudioTalk/TalkHandleSet.h"
#include "AudioTalk/WorkThread.h"
#include "KQCommon/MobileLog.h"
#include "play/PlayApi.h"
#include "play/PlayRecordApi.h"
#include "play/PlaySoundApi.h"

namespace Velkor {
namespace KQCommon {

namespace {
const char TAG[] = "Talker";
const unsigned kPlayPoolBytes = 921600;
}  // namespace

Talker::Talker() = default;

Talker::~Talker()
{
    delete m_workThread.exchange(nullptr);
    CAudioEncoderManager::releaseAudioEncoder(m_encoder);
    delete m_packer;
}

void Talker::setListener(ITalkerListener* listener)
{
    m_listener = listener;
    CTalkHandleSet::waitForCallbacks(this);
}

ITalkerListener* Talker::getListener() const { return m_listener; }

void Talker::reportPlayReady()
{
    if (ITalkerListener* listener = m_listener)
        listener->onTalkPlayReady();
}

void Talker::reportResult(int result, int detail)
{
    if (ITalkerListener* listener = m_listener)
        listener->onTalkResult(result, detail);
}

int Talker::startTalk()
{
    KQ_LOG(4, TAG, "startTalk.\r\n");
    if (getStream() != 1)
        return -1;
    KQ_LOG(4, TAG, "startTalk OK.\r\n");
    return 1;
}

int Talker::captureBlockSize(int rate) { return rate >= 32000 ? 2048 : 1024; }

int Talker::talkPrepare()
{
    KQ_LOG(4, TAG, "PLAY_OpenAudioRecord sd = %d, sr=%d,type=%d\r\n", sampleDepth, sampleRate, encodeType);
    if (m_encoder == nullptr) {
        __AENC_OPEN_PARAM param = {sampleRate, sampleDepth, encodeType};
        m_encoder = CAudioEncoderManager::getAudioEncoder(&param);
    }
    if (m_encoder == nullptr) {
        KQ_LOG(4, TAG, "getAudioEncoder.\r\n");
        return -1;
    }
    if (m_packer == nullptr)
        m_packer = packType == 0 ? static_cast<IAudioPacker*>(new (std::nothrow) QXAVAudioPacker)
                                 : static_cast<IAudioPacker*>(new (std::nothrow) OldPacker);
    if (m_packer == nullptr)
        return -1;
    if (!openAudioPlay()) {
        KQ_LOG(1, TAG, "openAudioPlay failed.\r\n");
        closeStream();
        return -1;
    }
    if (openAudioRecord() != 1) {
        KQ_LOG(1, TAG, "openAudioRecord failed.\r\n");
        closeStream();
        closeAudioRecord();
        closeAudioPlay();
        return -1;
    }
    m_prepared = true;
    KQ_LOG(4, TAG, "TalkPrepare OK.\r\n");
    return 1;
}

bool Talker::openAudioPlay()
{
    unsigned port = 0;
    if (PLAY_GetFreePort(&port) == 0)
        return false;
    bool ok = PLAY_OpenStream(int(port), nullptr, 0, kPlayPoolBytes) == 1;
    if (!ok) {
        KQ_LOG(1, TAG, "PLAY_OpenStream failed.\r\n");
    } else if (PLAY_Play(int(port), nullptr) != 1) {
        KQ_LOG(1, TAG, "PLAY_Play failed.\r\n ");
        PLAY_CloseStream(int(port));
        ok = false;
    }
    if (!ok) {
        PLAY_ReleasePort(int(port));
        m_playPort = -1;
        return false;
    }
    m_playPort = int(port);
    return true;
}

int Talker::openAudioRecord()
{
    KQ_LOG(4, TAG, "openAudioRecord \r\n");
    if (m_workThread == nullptr)
        m_workThread = new (std::nothrow) CWorkThread;
    if (m_workThread == nullptr)
        return -1;
    if (PLAY_OpenAudioRecord(&onAudioDataFromPlaySDK, sampleDepth, sampleRate, captureBlockSize(sampleRate), 0,
                             this) == 0) {
        KQ_LOG(1, TAG, "openAudioRecord failed!\r\n");
        delete m_workThread.exchange(nullptr);
        return -1;
    }
    return 1;
}

int Talker::closeAudioRecord()
{
    KQ_LOG(4, TAG, "closeAudioRecord\r\n");
    const int closed = PLAY_CloseAudioRecord() == 1 ? 1 : -1;
    // After the capture has stopped no block can arrive for a deleted queue.
    delete m_workThread.exchange(nullptr);
    return closed;
}

void Talker::closeAudioPlay()
{
    if (m_playPort == -1)
        return;
    PLAY_Stop(m_playPort);
    KQ_LOG(4, TAG, "PLAY_Stop\r\n");
    PLAY_CloseStream(m_playPort);
    KQ_LOG(4, TAG, "PLAY_CloseStream\r\n");
    PLAY_ReleasePort(m_playPort);
    KQ_LOG(4, TAG, "PLAY_ReleasePort\r\n");
    m_playPort = -1;
}

void Talker::stopTalk()
{
    KQ_LOG(4, TAG, "stopTalk.\r\n");
    // Leaving the set waits for a callback that may be preparing the talker
    // right now, so the check below sees its outcome.
    CTalkHandleSet::removeTalkHandle(this);
    if (!m_prepared)
        return;
    closeStream();
    closeAudioRecord();
    closeAudioPlay();
    m_prepared = false;
}

void Talker::recvAudioData(unsigned char* data, int, int len)
{
    const int port = m_playPort;
    if (port == -1 || data == nullptr || len <= 0)
        return;
    if (PLAY_InputData(port, data, unsigned(len)) == 0)
        KQ_LOG(2, TAG, "input Data failed.\r\n");
}

int Talker::playSound()
{
    if (m_playPort == -1)
        return 0;
    const int result = PLAY_PlaySound(m_playPort);
    KQ_LOG(4, TAG, "playSound OK\r\n");
    return result;
}

int Talker::stopSound()
{
    if (m_playPort == -1)
        return 0;
    const int result = PLAY_StopSound();
    KQ_LOG(4, TAG, "stopSound OK\r\n");
    return result;
}

void Talker::sendCapturedBlock(const unsigned char* data, int len)
{
    if (m_encoder == nullptr || m_packer == nullptr)
        return;
    __AENC_INPUT_PARAM in = {const_cast<unsigned char*>(data), len};
    __AENC_OUTPUT_PARAM out = {nullptr, 0, packType == 0 ? QXAVAudioPacker::kHeaderRoom : OldPacker::kHeaderRoom};
    if (CAudioEncoderManager::encode(m_encoder, &in, &out) != 1)
        return;
    const int frame = m_packer->pack(out.data, out.len, encodeType, sampleRate, sampleDepth, false);
    if (frame > 0)
        sendAudioData(out.data, 0, frame);
}

void onAudioDataFromPlaySDK(unsigned char* data, unsigned int len, void* user)
{
    CTalkerCallbackPass pass(user);
    if (!pass)
        return;
    Talker* talker = static_cast<Talker*>(user);
    if (CWorkThread* work = talker->workThread())
        work->addPackage(data, int(len), talker);
}

}  // namespace KQCommon
}  // namespace Velkor
