/*
 * Feeds received blocks to the engine's play port and works out from the buffer level when a
 * stream has finished. inputData tells the listeners of the block, converts it to PS or TS if
 * asked, hands the packets out and then offers the block to the port. Conversion runs under
 * m_outputLock and the port call under m_portLock, but listeners are called with neither held. The
 * playback player also pauses and resumes its source as the buffer fills and drains.
 */
#include "KQPlayer/StreamPlayer.h"

#include <cstdlib>
#include <chrono>
#include <cstring>
#include <thread>

#include "Infra/Time.h"
#include "KQCommon/MobileLog.h"
#include "KQPlayer/PlayerListener.h"
#include "StreamOutput.h"
#include "play/PlayApi.h"

#define PLAYER_LOG_TAG "StreamPlaybackPlayer"

namespace Velkor {
namespace KQCommon {

namespace {
const char kStreamTag[] = "StreamPlayer";
const char kLiveTag[] = "StreamLiveBroadcastPlayer";
// With the 10 ms pause, 500 retries hold the caller for about 5 seconds at most.
constexpr int kRecordingRetries = 500;
constexpr std::chrono::milliseconds kRecordingRetryPause(10);
}  // namespace

StreamPlayer::~StreamPlayer() {
    m_listeners.retire();
    std::free(m_scratch);
}

// The port is paused first; if that fails, the source is not asked to pause.
int StreamPlayer::pause() { return Player::pause() == -1 ? -1 : pauseStream(); }

int StreamPlayer::resume() { return Player::resume() == -1 ? -1 : resumeStream(); }

int StreamPlayer::inputData(unsigned char* data, int, int size) {
    // Each listener call may release the player: nothing of it is touched
    // after one that did.
    const ListenerGate::Hold hold = m_listeners.hold();
    m_listeners.call([&](IPlayerListener& listener) { listener.onReceiveData(context(), size); });
    // ownerGone comes first. An empty block is still told to the listeners but goes no further.
    if (hold.ownerGone() || data == nullptr || size <= 0)
        return -1;
    // The converted packets are handed over once the output lock is let go.
    std::vector<Memory::TSharedPtr<StreamPackage::IStreamPackageData>> packets;
    {
        Infra::CGuard guard(m_outputLock);
        if (m_outputFormat == OUTPUT_PS || m_outputFormat == OUTPUT_TS) {
            // The buffer only grows: after a block of 4000 bytes, one of 3000 reuses it and one of
            // 5000 replaces it. The old content is not needed. If malloc fails, the capacity of 0
            // makes the next block try again, and this one still reaches the port.
            if (m_scratchCapacity < size) {
                std::free(m_scratch);
                m_scratch = static_cast<char*>(std::malloc(static_cast<size_t>(size)));
                m_scratchCapacity = m_scratch ? size : 0;
            }
            if (m_scratch) {
                std::memcpy(m_scratch, data, static_cast<size_t>(size));
                if (m_outputFormat == OUTPUT_PS)
                    streamConvert(m_psOutput.get(), m_scratch, static_cast<unsigned>(size), packets);
                if (m_outputFormat == OUTPUT_TS)
                    streamConvert(m_tsOutput.get(), m_scratch, static_cast<unsigned>(size), packets);
            }
        }
    }
    for (const auto& packet : packets) {
        m_listeners.call([&](IPlayerListener& listener) {
            listener.onStreamCallback(context(), static_cast<const unsigned char*>(packet->getBuffer()), packet->getLen());
        });
        if (hold.ownerGone())
            return -1;
    }
    // A full live port refuses the block, and a live stream has no sender
    // that offers it again. While recording it is offered again for a while
    // (the port drains as it plays): a dropped block is a gap in the recording
    // and breaks the frames around it. Playback has its own flow control.
    for (int tries = 0;; ++tries) {
        {
            // Taken anew for each try and let go before the pause, so another thread can stop the
            // player in between. Status and port are therefore read again each time.
            Infra::CGuard guard(m_portLock);
            const int status = m_status;
            if (status != STATUS_PLAYING && status != STATUS_PAUSED) {
                KQ_LOG(3, kStreamTag, "player status not ok, input data failed!\n");
                return -1;
            }
            const int port = m_port;
            if (port == -1)
                return -1;
            // Set even if the port refuses the block. The live player's notifyStreamDataEnd reads
            // it to decide whether to wait for the buffer to drain.
            m_anyDataInput = true;
            if (PLAY_InputData(port, data, static_cast<unsigned>(size)) == 1)
                return 0;
        }
        if (!m_recording || getPlayerType() == PLAYER_PLAYBACK || tries >= kRecordingRetries)
            break;
        std::this_thread::sleep_for(kRecordingRetryPause);
    }
    KQ_LOG(2, kStreamTag, "input data failed!\n");
    return -1;
}

void StreamPlayer::streamConvertToPS(const void* data, unsigned int size) { convertAndTell(OUTPUT_PS, data, size); }

void StreamPlayer::streamConvertToTS(const void* data, unsigned int size) { convertAndTell(OUTPUT_TS, data, size); }

void StreamPlayer::convertAndTell(int format, const void* data, unsigned int size) {
    const ListenerGate::Hold hold = m_listeners.hold();
    std::vector<Memory::TSharedPtr<StreamPackage::IStreamPackageData>> packets;
    {
        Infra::CGuard guard(m_outputLock);
        // The format may have changed before the lock was taken; a block for the old one is
        // dropped.
        if (m_outputFormat != format)
            return;
        streamConvert(format == OUTPUT_PS ? m_psOutput.get() : m_tsOutput.get(), data, size, packets);
    }
    for (const auto& packet : packets) {
        m_listeners.call([&](IPlayerListener& listener) {
            listener.onStreamCallback(context(), static_cast<const unsigned char*>(packet->getBuffer()), packet->getLen());
        });
        if (hold.ownerGone())
            return;
    }
}

// Called under the output lock; the packets are told after it. Failures
// only cost this block or frame; the play path does not depend on the output.
void StreamPlayer::streamConvert(StreamOutput* output, const void* data, unsigned int size,
                                 std::vector<Memory::TSharedPtr<StreamPackage::IStreamPackageData>>& packets) {
    if (output == nullptr || !output->parser || !output->package)
        return;
    if (!output->parser->put(data, size)) {
        KQ_LOG(2, kStreamTag, "%s stream parser put failed once!!!\r\n", output->name);
        return;
    }
    // One block may complete no frame, one or several, so frames are taken until the parser has no
    // more.
    for (;;) {
        StreamParser::ParserProperties info;
        Memory::TSharedPtr<StreamParser::IStreamParserData> frame;
        if (!output->parser->get(info, frame))
            break;
        if (output->waitForKeyFrame) {
            // Audio and other video frames are dropped until the first frame of type 'V' and
            // subtype 1; after it, all frames pass.
            if (info["framesubtype"] != 1 || info["frametype"] != 'V') {
                KQ_LOG(2, kStreamTag, "%s not Video I frame, discard!!!\r\n", output->name);
                continue;
            }
            output->waitForKeyFrame = false;
        }
        // Kept as long long so the sum cannot overflow. In a frame of 1000 bytes, a header of 40
        // and a body of 960 just fit and the body starts at byte 40; a body of 961 is refused.
        const long long header = info["headerlen"], body = info["framebodylen"];
        if (!frame || header < 0 || body < 0 || header + body > frame->getLen() ||
            !output->package->inputFrame(frame->getBuffer() + header, static_cast<unsigned>(body), info)) {
            KQ_LOG(2, kStreamTag, "%s stream package inputFrame failed once!!!\r\n", output->name);
            continue;
        }
        Memory::TSharedPtr<StreamPackage::IStreamPackageData> packet;
        // The package may take a frame without having a packet ready; that is no failure.
        if (!output->package->getPacket(packet) || !packet)
            continue;
        packets.push_back(packet);
    }
}

void StreamLiveBroadcastPlayer::notifyStreamDataEnd() {
    KQ_LOG(4, kLiveTag, "notifyStreamDataEnd\n");
    m_streamEnd = true;
    KQ_LOG(4, kLiveTag, "notifyStreamDataEnd->onFinished%s,isPlaySDKBufferEmpty:%d,isAnyDataInput:%d", toString(),
           m_playBufferEmpty ? 1 : 0, m_anyDataInput ? 1 : 0);
    // With nothing left to play, the finish is reported at once; otherwise it waits for a buffer
    // report of 0.
    if (m_playBufferEmpty || !m_anyDataInput)
        onFinished();
}

void StreamLiveBroadcastPlayer::onFinished() {
    reportFinishedOnce(kLiveTag, "m_listener->onPlayFinished\n");
}

void StreamLiveBroadcastPlayer::notifyStreamDataReStart() {
    KQ_LOG(4, kLiveTag, "notifyStreamDataReStart\n");
    m_playFinished = false;
    m_streamEnd = false;
    m_playBufferEmpty = false;
}

void StreamLiveBroadcastPlayer::onPlaysdkBufferInfo(int buffered) {
    // Without a port, a late buffer report is ignored.
    if (m_port == -1)
        return;
    if (buffered == 0 && m_streamEnd) {
        KQ_LOG(4, kLiveTag, "onPlaysdkBufferInfo->onFinished\n");
        onFinished();
    }
}

void StreamPlaybackPlayer::notifyStreamDataEnd() {
    KQ_LOG(4, PLAYER_LOG_TAG, "notifyStreamDataEnd\n");
    // Unlike the live player, this one never finishes here: onPlaysdkBufferInfo does it when the
    // buffer reaches 0.
    m_streamEnd = true;
}

void StreamPlaybackPlayer::onFinished() {
    reportFinishedOnce(PLAYER_LOG_TAG, "listener->onPlayFinished\n");
}

void StreamPlaybackPlayer::notifyStreamDataReStart() {
    KQ_LOG(4, PLAYER_LOG_TAG, "notifyStreamDataReStart\n");
    m_playFinished = false;
    m_streamEnd = false;
    m_playBufferEmpty = false;
}

int StreamPlaybackPlayer::seekByTime(long) {
    notifyStreamDataReStart();
    resetBuffer();
    return 0;
}

int StreamPlaybackPlayer::inputdata(unsigned char* data, int size) {
    // Data from outside shows that the source is running, so the flags are set as after a resume:
    // a full buffer may ask for a pause again, a low one asks for nothing.
    m_externalPause = false;
    m_externalResume = true;
    return inputData(data, 0, size);
}

int64_t StreamPlaybackPlayer::nowMs() { return static_cast<int64_t>(Infra::CTime::getCurrentMilliSecond()); }

void StreamPlaybackPlayer::onPlaysdkBufferInfo(int buffered) {
    if (m_port == -1)
        return;
    // Checked before the flow control, so an ended stream that has drained finishes and does not
    // ask its source for more.
    if (buffered == 0 && m_streamEnd) {
        KQ_LOG(4, PLAYER_LOG_TAG, "onPlaysdkBufferInfo->onFinished\n");
        onFinished();
        return;
    }
    const int64_t now = nowMs();
    // The two flags make pause and resume alternate. After a pause m_externalPause blocks this
    // test and opens the one below; after a resume it is the reverse. The spacing is counted
    // separately from the last pause and the last resume.
    if (buffered >= kNearlyFull && !m_externalPause && now - m_lastPause > kFlowSpacingMs &&
        m_status == STATUS_PLAYING) {
        onBufferNearlyFull();
        return;
    }
    if (buffered <= kNearlyEmpty && !m_externalResume && now - m_lastResume > kFlowSpacingMs && m_externalPause)
        onBufferNearlyEmpty();
}

int StreamPlaybackPlayer::onBufferNearlyFull() {
    KQ_LOG(4, PLAYER_LOG_TAG, "onBufferNearlyFull call pauseStream.\n");
    // The flags are set before the call because the RTSP player reads them during it and when the
    // answer comes: with m_componentPause set, code 6 is not passed to the listeners.
    m_externalPause = true;
    m_externalResume = false;
    m_componentPause = true;
    m_componentResume = false;
    m_lastPause = nowMs();
    return pauseStream();
}

int StreamPlaybackPlayer::onBufferNearlyEmpty() {
    KQ_LOG(4, PLAYER_LOG_TAG, "onBufferNearlyEmpty call resumeStream.\n");
    m_externalPause = false;
    m_externalResume = true;
    // Must change before resumeStream: with the pause flag still set and the resume flag clear,
    // the RTSP player would answer code 4 itself and leave the source paused.
    m_componentPause = false;
    m_componentResume = true;
    m_lastResume = nowMs();
    return resumeStream();
}

}  // namespace KQCommon
}  // namespace Velkor

#undef PLAYER_LOG_TAG
