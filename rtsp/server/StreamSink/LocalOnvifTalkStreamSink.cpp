/*
 * Feeds a client's talk-back audio to the device's audio decoder. The factory call creates a sink
 * whose protection is chosen from the content string, with an opened decoder channel; init()
 * starts that channel, and put() then decrypts protected audio, checks it and hands it to the
 * channel. Frames that arrive before a successful init() are dropped. destroy() ends the sink's
 * life: it stops and closes the channel, then frees the object.
 */
#include "LocalOnvifTalkStreamSink.h"

#include "Media/MediaComponents.h"
#include "StreamApp/EncryptDecoder.h"
#include "StreamApp/RtspServiceLoader.h"
#include "StreamApp/RuvEncryptCreater.h"
#include "StreamRuv/MediaFrame.h"
#include "StreamRuv/StreamDebugPoint.h"

#include "../Rtsp/Server/ServerLog.h"
#include "../Rtsp/Server/UrlMask.h"

#include <openssl/crypto.h>

#include <cstring>

#define RUVLOG_PATH "StreamSink/LocalOnvifTalkStreamSink"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_DEBUG;
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
const int kMainHeader = 24;
const int kTrailer = 8;

// A QXAV frame ends with "qxav" and its own length. Under a wrong key the
// decrypted tail is noise, so a frame that fails this is not played.
bool hasQxavTail(const StreamRuv::CMediaFrame& frame)
{
    const unsigned char* p = frame.getBuffer();
    const unsigned size = frame.size();
    // The fixed 32 bytes are tested first, so that p[22] may be read. That byte adds a variable
    // part to the header: with p[22] = 8 a frame needs at least 24 + 8 + 8 = 40 bytes.
    if (p == nullptr || size < unsigned(kMainHeader + kTrailer) || size < unsigned(kMainHeader + p[22] + kTrailer))
        return false;
    const unsigned char* tail = p + size - kTrailer;
    // The length is stored low byte first: 00 02 00 00 reads as 512. The cast keeps a top byte of
    // 0x80 or more from being shifted into the sign bit of an int.
    const uint32_t length = tail[4] | tail[5] << 8 | tail[6] << 16 | uint32_t(tail[7]) << 24;
    return std::memcmp(tail, "qxav", 4) == 0 && length == size;
}
} // namespace

IStreamSink* CStreamSinkFactory::createOnvifTalkStreamSink(const char* content)
{
    return CLocalOnvifTalkStreamSink::create(content);
}

// Takes ownership of the decryptor, which is null exactly when the kind is EncryptNone; decrypt()
// relies on that and does not test it.
CLocalOnvifTalkStreamSink::CLocalOnvifTalkStreamSink(const std::string& content, Encryption kind,
                                                     CEncryptDecoder* decryptor)
    : m_content(content), m_kind(kind), m_decryptor(decryptor)
{
}

CLocalOnvifTalkStreamSink::~CLocalOnvifTalkStreamSink()
{
    // The key protected one talk; it does not stay in memory after it.
    OPENSSL_cleanse(m_key, sizeof m_key);
}

// The caller ends a returned sink with destroy(), since the destructor is private.
CLocalOnvifTalkStreamSink* CLocalOnvifTalkStreamSink::create(const char* content)
{
    if (content == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "create talk stream sink failed\n");
        return nullptr;
    }
    // The first match wins, so content with both markers counts as EncryptMikey; content with
    // neither is handled as unprotected.
    const Encryption kind = std::strstr(content, "&encrypt=1") != nullptr   ? EncryptMikey
                            : std::strstr(content, "&encrypt=2") != nullptr ? EncryptNRQ
                                                                            : EncryptNone;
    std::unique_ptr<CEncryptDecoder> decryptor;
    if (kind != EncryptNone) {
        Component::TComPtr<IRuvEncryptCreater> creater = Media::objectOfClass<IRuvEncryptCreater>(
            kind == EncryptMikey ? "Local.MikeyEncrypt" : "Local.NRQEncrypt");
        if (creater)
            decryptor.reset(creater->CreateEncryptDecoder());
        if (!decryptor) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "createComponentObject<IRuvEncryptCreater>  failed, content:%s \n",
                   maskedUrl(content).c_str());
            return nullptr;
        }
    }
    Component::TComPtr<Media::IAudioDec> decoder = Media::objectOf<Media::IAudioDec>();
    if (!decoder) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get audio decoder device pointer failed!\n");
        return nullptr;
    }
    // The sink has to exist before the channel is opened, because the interrupt callback is bound
    // to it.
    CLocalOnvifTalkStreamSink* sink = new CLocalOnvifTalkStreamSink(content, kind, decryptor.release());
    sink->m_audio_dec =
        decoder->open(0, 0, Media::IAudioDec::InterruptProc(&CLocalOnvifTalkStreamSink::InterruptSpeak, sink));
    if (sink->m_audio_dec == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "create audio decode device failed!\n");
        // Nothing is open yet, so a plain delete is enough; destroy() would have no channel to
        // stop or close.
        delete sink;
        return nullptr;
    }
    // destroy() closes the channel through this pointer.
    sink->m_decoder = decoder;
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "CLocalOnvifTalkStreamSink::create, content:%s\n", maskedUrl(content).c_str());
    return sink;
}

int CLocalOnvifTalkStreamSink::init(SdpProc)
{
    Infra::CGuard guard(m_mutex);
    // On failure m_started stays false, so put() goes on refusing frames.
    if (m_audio_dec == nullptr || !m_audio_dec->start()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "start audio dec failed\n");
        return -1;
    }
    m_started = true;
    return 0;
}

int CLocalOnvifTalkStreamSink::decrypt(const StreamRuv::CMediaFrame& in, StreamRuv::CMediaFrame& out)
{
    int result;
    if (m_kind == EncryptNRQ) {
        // The configuration is read again for each frame, so a changed one applies from the next
        // frame; the copy on the stack is wiped after use.
        NRQEncryptItem item{};
        CRtspServiceLoader::instance()->getConfig(RtspRuvConfigNRQEncrypt, &item);
        result = m_decryptor->decodeQXFrame(in, out, item.config);
        OPENSSL_cleanse(&item, sizeof item);
    } else {
        // The live stream leaves its back-channel key with the helper when
        // it starts; it is fetched once, on the first frame.
        if (m_keyLength <= 0) {
            // The length goes in as the room in m_key. It is stored only on success, so while no
            // key is available each further frame asks again.
            int length = kKeyRoom;
            if (m_decryptor->getBacktalkDecryptInfo(m_content.c_str(), m_key, length) == 0)
                m_keyLength = length;
        }
        if (m_keyLength <= 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "no back talk key for content:%s, frame dropped\n",
                   maskedUrl(m_content).c_str());
            return -1;
        }
        result = m_decryptor->decodeQXFrame(in, out, m_key, StreamRuv::CAESEncrypt::allFrames);
    }
    // A zero result alone does not prove the key was right, so the decrypted tail is checked as
    // well.
    if (result != 0 || !hasQxavTail(out)) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "decrypt back talk frame failed, size:%u, frame dropped\n", in.size());
        return -1;
    }
    return 0;
}

int CLocalOnvifTalkStreamSink::put(int mediaIndex, StreamRuv::CMediaFrame& frame)
{
    if (!frame.valid()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "put invalid frame.\n");
        return -1;
    }
    // Decryption writes its result into this copy and takes the caller's frame as input only;
    // unprotected audio is played from the copy as it is.
    StreamRuv::CMediaFrame copy = frame;
    const int type = frame.getPacket().getType();
    if (gStreamDebugPoint.names(RUVLOG_PATH, "put")) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "mediaIndex=%d, Type=%d(%c) \n", mediaIndex, type, type);
    }
    // Protected audio is never played as it came: it is noise, or worse.
    if (type == 'A' && m_kind != EncryptNone && decrypt(frame, copy) != 0) {
        return -1;
    }
    if (m_audio_dec == nullptr || !m_started) {
        RUVLOG(RUVLOG_PATH, SRLOG_DEBUG, "have't start talk yet, igore the frame\n");
        return -1;
    }
    m_audio_dec->decode(copy.getBuffer(), int(copy.size()), 1);
    return 0;
}

void CLocalOnvifTalkStreamSink::destroy()
{
    {
        // The guard has its own block because the mutex is a member: it must be released before
        // the object is deleted.
        Infra::CGuard guard(m_mutex);
        if (m_audio_dec != nullptr) {
            // The channel is stopped before it is closed, and the pointer is cleared so that it is
            // not used after closing.
            m_started = false;
            m_audio_dec->stop();
            m_decoder->close(0, 0);
            m_audio_dec = nullptr;
        }
    }
    // The caller's pointer is invalid from here on; the destructor wipes the key and frees the
    // decryptor.
    delete this;
}

// Bound as the decoder's interrupt callback in create(); an interruption changes nothing in the
// sink's state.
void CLocalOnvifTalkStreamSink::InterruptSpeak(const Json::Value&) {}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
