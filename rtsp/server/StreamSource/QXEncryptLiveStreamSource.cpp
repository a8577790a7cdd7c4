/*
 * Wraps a live source, local or remote, so that its key frames leave encrypted under a per-track
 * key. The SDP step comes first: the twin builds its description, then init_sdp adds the MIKEY
 * message and records in m_senders which tracks it covers. start derives the keys from that same
 * m_mikey and puts onFrame between the twin and the caller's callback. The pre-shared key must
 * therefore be set before the first SDP is built, and start fails until that step has run. destroy
 * withdraws the configuration observer and the back-channel key before the twin goes.
 */
#include "QXEncryptLiveStreamSource.h"

#include "../Rtsp/Server/ServerLog.h"
#include "StreamApp/FrameInfoParser.h"
#include "QXEncryptHelper.h"
#include "StreamApp/RtspServiceLoader.h"
#include "StreamRuv/AESEncrypt.h"
#include "StreamRuv/Mikey.h"

#include <openssl/crypto.h>

#include <random>

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
typedef Infra::TFunction1<void, const QXEncryptConfig&> EncryptObserver;

} // namespace

// Reads kRemote, so it works only inside members of the template.
#define ENCLOG(level, ...) RUVLOG(kRemote ? "StreamSource/QXEncryptRemoteLiveStreamSource" \
                                          : "StreamSource/QXEncryptLiveStreamSource", (level), __VA_ARGS__)

// The two texts are format strings with different arguments: the remote one must hold one integer
// placeholder, the local one two, channel before subtype.
template <class Twin>
void TQXEncryptLiveStreamSource<Twin>::logFailure(const char* remote, const char* local) const
{
    // The remote variant's messages carry only the channel.
    if (kRemote)
        ENCLOG(SRLOG_ERR, remote, this->m_channel);
    else
        ENCLOG(SRLOG_ERR, local, this->m_channel, this->m_subtype);
}

template <class Twin>
TQXEncryptLiveStreamSource<Twin>::TQXEncryptLiveStreamSource(int channel, int subtype, const char* srcId)
    : Twin(channel, subtype), m_srcId(srcId != nullptr ? srcId : "")
{
    // The discarded branch is not instantiated, so the remote twin need not have this member.
    if constexpr (!kRemote)
        this->m_encrypt = true;
    // The SSRCs name the keys: a predictable one would let a listener
    // line up streams and keys, so they come from the system's generator.
    std::random_device random;
    // Every slot gets an SSRC, including tracks the SDP may turn out not to carry, because m_ssrc
    // is indexed by track number and not by position in the SDP.
    for (unsigned& ssrc : m_ssrc)
        ssrc = random();
    ENCLOG(SRLOG_INFO, "create encrypt live streamsource: channel:%d, subtype:%d\n", channel, subtype);
}

template <class Twin>
TQXEncryptLiveStreamSource<Twin>::~TQXEncryptLiveStreamSource()
{
    // Key material is wiped before the memory is given back; OPENSSL_cleanse is used because a
    // plain memset on a dying object may be optimised away.
    OPENSSL_cleanse(m_tek, sizeof m_tek);
    OPENSSL_cleanse(m_backKey, sizeof m_backKey);
    OPENSSL_cleanse(&m_psk[0], m_psk.size());
    // The remote twin stores the channel less one, so one is added to log the number the
    // constructor logged: 3 is stored as 2 and logged as 3.
    ENCLOG(SRLOG_INFO, "destroy encrypt live streamsource: channel:%d, subtype:%d\n", this->m_channel + 1,
           this->m_subtype);
}

template <class Twin>
void TQXEncryptLiveStreamSource<Twin>::setPsk(const char* psk)
{
    // A null pointer must not reach the string assignment; the key set earlier stays in force.
    if (psk == nullptr) {
        ENCLOG(SRLOG_ERR, "invalid param!\n");
        return;
    }
    m_psk = psk;
}

template <class Twin>
void TQXEncryptLiveStreamSource<Twin>::onEncryptConfig(const QXEncryptConfig&)
{
    // The running stream keeps its keys; the session decides what to do.
    ENCLOG(SRLOG_INFO, "encrypt config changed, channel:%d, subtype:%d\n", this->m_channel, this->m_subtype);
    // The observer is attached before Twin::init runs, so a change can arrive while the callback
    // is still unset.
    if (!this->m_sdpProc.empty())
        this->m_sdpProc(StreamRuv::streamEventEncryptionChange, StreamRuv::TransformatParameter());
}

// A failed attach is logged but does not stop the source: it streams on without hearing of
// configuration changes. m_configAttached remembers the outcome, so that destroy detaches only
// what was attached.
template <class Twin>
int TQXEncryptLiveStreamSource<Twin>::init(StreamRuv::StreamEventProc proc)
{
    EncryptObserver observer(&TQXEncryptLiveStreamSource::onEncryptConfig, this);
    const int ret = CRtspServiceLoader::instance()->attachConfig(RtspRuvConfigKOVREncrypt, &observer);
    if (ret < 0)
        ENCLOG(SRLOG_ERR, "attachConfig RtspRuvConfigKOVREncrypt error, ret=%d \n", ret);
    m_configAttached = ret >= 0;
    return Twin::init(proc);
}

template <class Twin>
int TQXEncryptLiveStreamSource<Twin>::init_sdp(StreamRuv::CMediaFrame& frame)
{
    // The twin's answer is passed through unless it is 1: 0 asks for more frames and a negative
    // value is a failure. The MIKEY part needs the finished media list.
    const int ready = Twin::init_sdp(frame);
    if (ready != 1)
        return ready;
    StreamRuv::CSdpParser& sdp = this->m_sdpParser;
    sdp.addAttributeToSession("audio-encrypt", "supported");
    unsigned senders[kTracks];
    int count = 0;
    m_senders = 0;
    for (int i = 0; i < sdp.getMediaTotal(); ++i) {
        const int track = sdp.getTrackIdByURL(sdp.getMediaURLByIndex(i));
        if (track < 0 || track >= kTracks) {
            ENCLOG(SRLOG_ERR, "track id error! trackid=%d \n", track);
            return -1;
        }
        // Two medias may share a track, but its SSRC is added once: tracks 0, 1, 0 give two
        // senders. This also bounds count by kTracks, the size of senders.
        if ((m_senders & (1u << track)) == 0)
            senders[count++] = m_ssrc[track];
        m_senders |= 1u << track;
    }
    m_mikey.reset(new StreamRuv::CMikey);
    std::string keyMgmt;
    switch (buildKeyMgmt(*m_mikey, m_psk, senders, count, keyMgmt)) {
    case MikeyDone: break;
    case MikeyConfigFailed:
        logFailure("<channel:%d> set mikey config failed!\n", "<channel:%d,subtype:%d> set mikey config failed!\n");
        return -1;
    case MikeySenderFailed:
        logFailure("<channel:%d> add mikey sener failed!\n", "<channel:%d, subtype:%d> add mikey sener failed!\n");
        return -1;
    case MikeyMessageFailed:
        logFailure("<channel:%d> mikey create message failed!\n",
                   "<channel:%d, subtype:%d> mikey create message failed!\n");
        return -1;
    }
    sdp.addAttributeToSession("key-mgmt", keyMgmt.c_str());
    ENCLOG(SRLOG_INFO, "%s\n", sdp.getStream());
    return 1;
}

// mediaIndex is a track number below kTracks. length goes in as the room of the key buffer and is
// then handed to generateTEK, so whatever the caller had in it is lost.
template <class Twin>
int TQXEncryptLiveStreamSource<Twin>::deriveKey(int mediaIndex, unsigned char* key, int& length)
{
    length = kKeyRoom;
    return m_mikey->generateTEK(m_ssrc[mediaIndex], key, length);
}

template <class Twin>
int TQXEncryptLiveStreamSource<Twin>::start(StreamRuv::StreamDataProc proc)
{
    // The keys come from the MIKEY message of the SDP step.
    if (!m_mikey) {
        ENCLOG(SRLOG_ERR, "<channel:%d, subtype:%d> generateTEK failed!\n", this->m_channel, this->m_subtype);
        return -1;
    }
    // Without a back channel in the SDP there is nothing to publish, and that counts as success.
    const auto storeBackKey = [this]() {
        if ((m_senders & (1u << TrackBackAudioChan)) == 0)
            return 0;
        if (deriveKey(TrackBackAudioChan, m_backKey, m_backKeyLength) < 0) {
            logFailure("<channel:%d> back channel generateTEK failed!\n", "<channel:%d, subtype:%d> back channel generateTEK failed!\n");
            return -1;
        }
        return CQXEncryptHelper::instance()->updateBacktalkDecryptInfo(m_srcId.c_str(), m_backKey, m_backKeyLength);
    };
    // The remote variant publishes its back-channel key first, so a failure here returns before
    // the twin is started.
    if (kRemote && storeBackKey() < 0)
        return -1;
    // Tracks the SDP does not carry have no key, and no frames either.
    for (int i = 0; i <= TrackOnvifMetadata; ++i) {
        int length = 0;
        if ((m_senders & (1u << i)) != 0 && deriveKey(i, m_tek[i], length) < 0) {
            logFailure("<channel:%d> generateTEK failed!\n", "<channel:%d, subtype:%d> generateTEK failed!\n");
            return -1;
        }
    }
    // The callback and the track keys are in place before the twin starts, because onFrame may be
    // called as soon as it does.
    m_encryptedProc = proc;
    if (Twin::start(StreamRuv::StreamDataProc(&TQXEncryptLiveStreamSource::onFrame, this)) < 0) {
        logFailure("<channel:%d> CLocalLiveStreamSource::start error! \n", "<channel:%d, subtype:%d> CLocalLiveStreamSource::start error! \n");
        return -1;
    }
    if (!kRemote && storeBackKey() < 0)
        return -1;
    return 0;
}

// Stands between the twin and the caller's callback. Frames that are not key frames pass through
// unchanged; key frames are replaced by a sealed copy made with the key of their track.
template <class Twin>
void TQXEncryptLiveStreamSource<Twin>::onFrame(int mediaIndex, StreamRuv::CMediaFrame& frame)
{
    if (mediaIndex < 0 || mediaIndex >= kTracks || m_encryptedProc.empty())
        return;
    if (!isKeyType(frame.getType())) {
        m_encryptedProc(mediaIndex, frame);
        return;
    }
    StreamRuv::CMediaFrame sealed;
    if (StreamRuv::CAESEncrypt::aesEncodeQXFrame(frame, sealed, m_tek[mediaIndex],
                                                 StreamRuv::CAESEncrypt::keyFramesOnly) != 0)
        return;  // never in the clear
    m_encryptedProc(mediaIndex, sealed);
}

template <class Twin>
void TQXEncryptLiveStreamSource<Twin>::getSSRC(unsigned* list, int& count)
{
    // A count outside 0 to 8 becomes 8, so the list needs eight slots in that case. A count of 3
    // yields the SSRCs of tracks 0, 1 and 2, whether or not the SDP carries them.
    if (count > kTracks || count < 0) {
        ENCLOG(SRLOG_INFO, "ssrcNum = %d \n", count);
        count = kTracks;
    }
    if (count == 0 || list == nullptr)
        return;
    for (int i = 0; i < count; ++i) {
        list[i] = m_ssrc[i];
        if constexpr (!kRemote)
            ENCLOG(StreamRuv::SRLOG_DEBUG, "get ssrc, mediaIndex:%d, ssrc:0x%x\n", i, m_ssrc[i]);
    }
}

template <class Twin>
void TQXEncryptLiveStreamSource<Twin>::destroy()
{
    // Everything here uses members, so it precedes Twin::destroy, after which the remote twin may
    // be deleted by its close handler. The observer is rebuilt from the same object and method
    // that init attached.
    if (m_configAttached) {
        EncryptObserver observer(&TQXEncryptLiveStreamSource::onEncryptConfig, this);
        const int ret = CRtspServiceLoader::instance()->detachConfig(RtspRuvConfigKOVREncrypt, &observer);
        if (ret < 0)
            ENCLOG(SRLOG_ERR, "detachConfig RtspRuvConfigKOVREncrypt error, ret=%d \n", ret);
    }
    if (m_backKeyLength > 0)
        CQXEncryptHelper::instance()->eraseBacktalkDecryptInfo(m_srcId.c_str(), m_backKey, m_backKeyLength);
    Twin::destroy();
}

// The member definitions live in this source file, so other code can link only against the twins
// instantiated here; a further twin needs its own line.
template class TQXEncryptLiveStreamSource<CLocalLiveStreamSource>;
template class TQXEncryptLiveStreamSource<CRemoteLiveStreamSource>;

} // namespace StreamApp
} // namespace Velkor
