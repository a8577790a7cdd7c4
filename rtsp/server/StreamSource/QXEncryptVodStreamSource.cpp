/*
 * Serves a recording as a single media whose key frames are encrypted under one MIKEY-derived key.
 * create checks the URL content, then setPsk must come before init, because init ends by building
 * the SDP and its MIKEY message without waiting for frames. The result is told through events and
 * kept in m_initFlag: 2 lets start and handle_frame work, 3 blocks both. start derives the key
 * from the same m_mikey, and from then on handle_frame passes the recording's frames to the
 * callback.
 */
#include "QXEncryptVodStreamSource.h"

#include "../Rtsp/Server/ServerLog.h"
#include "StreamApp/FrameInfoParser.h"
#include "QXEncryptHelper.h"
#include "StreamRuv/AESEncrypt.h"
#include "StreamRuv/Mikey.h"

#include <openssl/crypto.h>

#include <random>

#define RUVLOG_PATH "StreamSource/QXEncryptVodStreamSource"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;

} // namespace

// The constructor is private, so callers get an instance only here, after the content was read as
// a playback request. The content is parsed a second time just to learn the protocol, since ONVIF
// playback is refused.
CQXEncryptVodStreamSource* CQXEncryptVodStreamSource::create(const char* content)
{
    static const char* const messages[4] = {"%s:%d,invalid content!\n", "%s:%d,parser url content failed!\n",
                                            "%s %d, invalid url type:%d\n", "%s:%dget playback info failed!\n"};
    CRtspUrlParser::PlaybackInfo info;
    if (!readPlayback(content, info, RUVLOG_PATH, messages))
        return nullptr;
    CRtspUrlParser parser;
    if (parser.parseContent(content) && parser.getUrlProto() == CRtspUrlParser::ProtoOnvif) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "%s %d, LocalVodStreamSource don't implement Onvif Playback!\n", "create",
               __LINE__);
        return nullptr;
    }
    CQXEncryptVodStreamSource* source = new CQXEncryptVodStreamSource(content);
    source->m_playbackInfo = info;
    return source;
}

CQXEncryptVodStreamSource::CQXEncryptVodStreamSource(const char* content) : CLocalVodStreamSource(content)
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "create encrypt vod streamsource ,content:%s create!\n", content);
    m_sdpParser.addAttributeToSession("packetization-supported", "QX");
    // The SSRC names the key: it comes from the system's generator.
    m_ssrc = std::random_device()();
}

// Both secrets are wiped before their memory is released.
CQXEncryptVodStreamSource::~CQXEncryptVodStreamSource()
{
    OPENSSL_cleanse(m_tek, sizeof m_tek);
    OPENSSL_cleanse(&m_psk[0], m_psk.size());
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "destroy encrypt vod streamsource ,content:%s destroy!\n", m_content.c_str());
}

// Only buildSdp reads the key, so a key set after init has no effect on the message already built.
// Null leaves the earlier key in place.
void CQXEncryptVodStreamSource::setPsk(const char* psk)
{
    if (psk == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid param!\n");
        return;
    }
    m_psk = psk;
}

// Returns 0 even when the MIKEY message could not be built; that failure reaches the owner as
// streamEventSourceFailed. The callback is stored first because buildSdp raises events before init
// returns.
int CQXEncryptVodStreamSource::init(StreamRuv::StreamEventProc proc)
{
    if (proc.empty()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid proc !\n");
        return -1;
    }
    m_sdpProc = proc;
    // A section without an end reaches as far as recordings can.
    if (m_playbackInfo.type == 2 && m_playbackInfo.end == Infra::CTime())
        m_playbackInfo.end = Infra::CTime(2099, 1, 1, 0, 0, 0);
    m_playbackInfo.count_one = 0;
    if (get_data_source() < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get data source failed!\n");
        return -1;
    }
    if (get_file_range() < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get file range failed!\n");
        return -1;
    }
    buildSdp();
    return 0;
}

void CQXEncryptVodStreamSource::buildSdp()
{
    char range[64];
    // The duration is divided by a million to give seconds: 90500000 becomes "npt=0-90.500000".
    snprintf(range, sizeof range, "npt=0-%f", double(m_fileInfo.duration) / 1000000.0);
    m_sdpParser.addAttributeToSession("range", range);
    m_sdpParser.addMedia("video", 0, 1, "RTP/AVP", "96", TrackVideo);
    // The media just added is the last one, hence the total less one.
    m_sdpParser.addAttributeToMedia(m_sdpParser.getMediaTotal() - 1, "recvonly", "");
    m_mikey.reset(new StreamRuv::CMikey);
    std::string keyMgmt;
    // One sender is enough, because the single media has a single SSRC.
    const MikeyStep step = buildKeyMgmt(*m_mikey, m_psk, &m_ssrc, 1, keyMgmt);
    if (step == MikeyDone)
        m_sdpParser.addAttributeToSession("key-mgmt", keyMgmt.c_str());
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "init sdp, sdpInitFlag: %d \n", step == MikeyDone ? 0 : 1);
    if (step != MikeyDone) {
        // With 3 in the flag, start refuses and handle_frame drops what arrives.
        m_initFlag = 3;
        sendEvent(StreamRuv::streamEventSourceFailed, true);
        return;
    }
    // The flag is set before the events go out, so an owner that calls start from its event
    // callback already passes the check there.
    m_initFlag = 2;
    sendEvent(StreamRuv::streamEventInitSdpSuccess, true);
    sendEvent(StreamRuv::streamEventSourceReady, true);
}

// Needs a successful init. The callback and the key are ready before the media source starts,
// since handle_frame uses both from the first frame on.
int CQXEncryptVodStreamSource::start(StreamRuv::StreamDataProc proc)
{
    if (m_initFlag != 2 || !m_mikey || !m_streamSource) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "generateTEK failed!\n");
        return -1;
    }
    m_frameProc = proc;
    // Goes in as the room of the key buffer, 128 bytes; the value that comes back is not used
    // here.
    int length = sizeof m_tek;
    if (m_mikey->generateTEK(m_ssrc, m_tek, length) < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "generateTEK failed!\n");
        return -1;
    }
    if (!m_streamSource->start(frameHandler())) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "IStreamSource start failed\n");
        return -1;
    }
    return 0;
}

// The handler is built by the same frameHandler call as in start, so it names the same subscriber.
// m_initFlag and m_mikey are left as they are.
int CQXEncryptVodStreamSource::stop()
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "CQXEncryptVodStreamSource::stop \n");
    if (m_streamSource)
        m_streamSource->stop(frameHandler());
    return 0;
}

int CQXEncryptVodStreamSource::enableOneMedia(int)
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "content:%s enable media is not implemenet!\n", m_content.c_str());
    return 0;
}

int CQXEncryptVodStreamSource::disableOneMedia(int)
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "content:%s disable media is not implemenet!\n", m_content.c_str());
    return 0;
}

// count is output only: what the caller passes in is not read, and the list needs room for one
// entry. A null list sets it to 0.
int CQXEncryptVodStreamSource::getSSRC(unsigned* list, int& count)
{
    if (list == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid parameter\n");
        count = 0;
        return -1;
    }
    list[0] = m_ssrc;
    count = 1;
    return 0;
}

// Frames go out under TrackVideo whatever their type, as the one media carries the whole stream. A
// packet that ends the playback or fails the frame check goes no further.
void CQXEncryptVodStreamSource::handle_frame(const Stream::CMediaFrame& packet)
{
    if (m_initFlag != 2)
        return;
    if (endedWith(packet))
        return;
    Memory::CPacket copy(packet);
    StreamRuv::CMediaFrame frame(&copy);
    const unsigned char* data = frame.getBuffer();
    if (!checkQxFrame(data, frame.size(), RUVLOG_PATH, "frame.size"))
        return;
    // The dump is taken before encryption, so it holds the frame as it was read.
    dumpFrame(data, frame.size());
    if (!isKeyType(frame.getType())) {
        if (!m_frameProc.empty())
            m_frameProc(TrackVideo, frame);
    } else {
        StreamRuv::CMediaFrame sealed;
        // A key frame that cannot be sealed is never sent in the clear.
        if (StreamRuv::CAESEncrypt::aesEncodeQXFrame(frame, sealed, m_tek, StreamRuv::CAESEncrypt::keyFramesOnly) == 0 &&
            !m_frameProc.empty())
            m_frameProc(TrackVideo, sealed);
    }
    // Runs after the frame was handed on, so the end of the file is not noted ahead of its last
    // frame.
    noteFileEnd();
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
