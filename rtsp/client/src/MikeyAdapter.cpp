// Per-track keys from the server's MIKEY message, and QXAV frame decryption
// (or encryption of the talk-back direction) with them.
#include "StreamApp/MikeyAdapter.h"
#include "StreamApp/MediaAdapterFactory.h"
#include "StreamApp/TransformatFactory.h"

#include "StreamAppLog.h"

#include "StreamRuv/AESEncrypt.h"
#include "StreamRuv/SdpParser.h"

#include <cstring>

namespace Velkor {
namespace StreamApp {

using namespace StreamRuv;

namespace {
const char* const kMikeyAdapterLogPath = "Src/MediaAdapter/MikeyAdapter";
const int kMessageSize = 1024;

bool isInterleaveHeader(const CMediaFrame& frame)
{
    return frame.valid() && frame.size() == 6 && frame.getBuffer()[0] == '$';
}
} // namespace

void CMikeyAdapter::destroy()
{
    SALOG(kMikeyAdapterLogPath, SRLOG_INFO, "destroy mikey adpater ...\n");
    CMediaAdapterFactory::instance()->destoryMediaAdapter(this);
}

int CMikeyAdapter::setParameter(const IMediaAdapterParameter& parameter)
{
    const AdapterParameterInfo* info = dynamic_cast<const AdapterParameterInfo*>(&parameter);
    if (info == nullptr || info->encryptConfig == nullptr || info->rtspInfo == nullptr || info->sdpText == nullptr) {
        SALOG(kMikeyAdapterLogPath, SRLOG_ERR, "invalid parameter\n");
        return -1;
    }
    const QXEncryptConfig& config = *info->encryptConfig;
    if (config.dataUnvarnished != 0 || config.keyExchangeType == 3 || config.encryptLevel == 0) {
        SALOG(kMikeyAdapterLogPath, SRLOG_INFO, "data unvarnished(%d) , the key exchange alg(%d) , encrypt level(%d)\n",
              int(config.dataUnvarnished), config.keyExchangeType, config.encryptLevel);
        return 0;
    }
    if (config.pskLen < 0 || config.pskLen > int(sizeof(config.psk)) ||
        m_mikey.setMikeyConfig(config.keyExchangeType, config.psk, config.pskLen) != 0) {
        SALOG(kMikeyAdapterLogPath, SRLOG_ERR, "invalid parameter\n");
        return -1;
    }
    CSdpParser sdp;
    if (sdp.attach(info->sdpText) < 0) {
        SALOG(kMikeyAdapterLogPath, SRLOG_ERR, "attach sdp failed,sdp %s \n", info->sdpText);
        return -1;
    }
    char message[kMessageSize] = {0};
    unsigned length = sizeof(message);
    if (sdp.getMikeyMessage(message, length) < 0) {
        SALOG(kMikeyAdapterLogPath, SRLOG_ERR, "get mikey msg failed\n");
        return -1;
    }
    if (!m_mikey.responderAuthenticate(message, int(length))) {
        SALOG(kMikeyAdapterLogPath, SRLOG_WARN, "mikey authenticate failed, keyExchangeType:%d, pskLen:%d, msg(%u):%s\n",
              config.keyExchangeType, config.pskLen, length, message);
        return -2;
    }
    char answer[kMessageSize] = {0};
    int answerLength = sizeof(answer);
    if (m_mikey.responderCreateMessage(answer, answerLength) < 0) {
        SALOG(kMikeyAdapterLogPath, SRLOG_WARN, "mikey create message failed, keyExchangeType:%d, pskLen:%d, msg(%u):%s\n",
              config.keyExchangeType, config.pskLen, length, message);
        return -1;
    }
    return deriveKeys(*info->rtspInfo, sdp, std::strstr(info->sdpText, "audio-encrypt") != nullptr);
}

int CMikeyAdapter::deriveKeys(const CRtspInfo& info, const CSdpParser& sdp, bool audioEncrypt)
{
    for (const CRtspInfo::setup_rsp& reply : info.setup_rsps) {
        const int track = reply.transport.cli_rtp_channel / 2;
        // The SDP media a reply is for is the one its SETUP named: a reply's
        // own track is the interleaved track, which for talk-back audio
        // differs from the media's place in the SDP.
        int media = reply.track_id;
        for (const CRtspInfo::setup_req& request : info.setup_reqs)
            if (request.cseq == reply.cseq)
                media = request.track_id;
        if (track < 0 || track >= kTracks || media < 0 || media >= sdp.getMediaTotal())
            continue;
        const int kind = sdp.getMediaTypeByIndex(media);
        int mode = copyReceive;
        if (kind == 1)  // video
            mode = decryptKeyFrames;
        else if (kind == 0 && sdp.getSendRecvAttr(media) == 1)  // our talk-back audio
            mode = audioEncrypt ? encryptAll : copySend;
        m_mode[track] = mode;
        if (mode == copyReceive)
            continue;
        const uint32_t ssrc = reply.transport.ssrc;
        SALOG(kMikeyAdapterLogPath, SRLOG_INFO, "generate tek start,  index:%d, ssrc:0x%x\n", track, ssrc);
        int keyLength = kKeySize;
        if (m_mikey.generateTEK(ssrc, m_key[track], keyLength) < 0) {
            SALOG(kMikeyAdapterLogPath, SRLOG_ERR, "generate tek failed,  index:%d, ssrc:0x%x\n", track, ssrc);
            return -1;
        }
    }
    return 0;
}

int CMikeyAdapter::put(int track, const CMediaFrame& frame)
{
    if (track < 0 || track >= kTracks) {
        SALOG(kMikeyAdapterLogPath, SRLOG_ERR, "media index[%d] out of range[%d]\n", track, int(kTracks));
        return -1;
    }
    if (isInterleaveHeader(frame)) {
        m_header = frame;
        return 0;
    }
    int result = 0;
    switch (m_mode[track]) {
    case copySend: m_sendSlot = frame; break;
    case copyReceive: m_receiveSlot = frame; break;
    case encryptKeyFrames:
    case encryptAll: {
        const CAESEncrypt::workMode work = m_mode[track] == encryptAll ? CAESEncrypt::allFrames : CAESEncrypt::keyFramesOnly;
        result = CAESEncrypt::aesEncodeQXFrame(frame, m_sendSlot, m_key[track], work);
        const Stream::CMediaFrame head = frame.getExtHead();
        if (result >= 0 && head.valid() && head.size() == 6) {
            // The frame grew to whole cipher blocks: its header says so.
            Stream::CMediaFrame grown = makeInterleaveHeader(head.getBuffer()[1], m_sendSlot.size());
            m_sendSlot.setExtHead(grown);
        }
        break;
    }
    case decryptKeyFrames:
    case decryptAll: {
        const CAESEncrypt::workMode work = m_mode[track] == decryptAll ? CAESEncrypt::allFrames : CAESEncrypt::keyFramesOnly;
        result = CAESEncrypt::aesDecodeQXFrame(frame, m_receiveSlot, m_key[track], work);
        break;
    }
    default: SALOG(kMikeyAdapterLogPath, SRLOG_WARN, "mediaIndex:%d, mode:%d", track, m_mode[track]); return 0;
    }
    return result < 0 ? -1 : 1;
}

int CMikeyAdapter::get(int track, CMediaFrame& out)
{
    if (track < 0 || track >= kTracks) {
        SALOG(kMikeyAdapterLogPath, SRLOG_ERR, "media index[%d] out of range[%d]\n", track, int(kTracks));
        return -1;
    }
    if (m_mode[track] <= encryptAll) {
        if (!m_sendSlot.valid())
            return -1;
        out = m_sendSlot;
        m_sendSlot = CMediaFrame();
        return 1;
    }
    if (m_header.valid() && m_receiveSlot.valid()) {
        setInterleaveLength(m_header.getBuffer(), m_receiveSlot.size());
        out = m_header;
        m_header = CMediaFrame();
        return 0;
    }
    if (!m_receiveSlot.valid())
        return -1;
    out = m_receiveSlot;
    m_receiveSlot = CMediaFrame();
    return 1;
}

} // namespace StreamApp
} // namespace Velkor
