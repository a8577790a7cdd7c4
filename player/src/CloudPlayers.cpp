/*
 * Plays cloud streams, live or recorded, that an HLS client downloads; one template serves both
 * player bases. A start puts the decryption key on the play port if the camera asks for one, then
 * starts the client. Received blocks enter through onData and go to the port, while the client's
 * events enter through onMessage, which adjusts the player's state and passes results to the
 * listeners. A failed sign check in the play engine joins that path as message 11, from a static
 * callback.
 */
#include "KQPlayer/CloudPlayers.h"

#include <type_traits>

#include "Infra/Thread.h"
#include "KQCommon/FrameProtection.h"
#include "KQCommon/MobileLog.h"
#include "KQHLS/HLSClient.h"
#include "KQPlayer/Bussiness.h"
#include "KQPlayer/Camera.h"
#include "KQPlayer/HLSClient.h"
#include "KQPlayer/PlayHandleSet.h"
#include "KQPlayer/PlayerListener.h"
#include "play/PlayApi.h"
#include "play/PlaySettingsApi.h"

namespace Velkor {
namespace KQCommon {

// At most the first 127 characters count: two texts that differ only after them give the same key.
std::string CBussiness::getStreamDecryptKey(const std::string& keyText) {
    return saltedStreamKey(keyText.substr(0, 127));
}

template <class Base>
CloudPlayerBase<Base>::CloudPlayerBase(const char* tag) : m_tag(tag) {
    // The client joins the live set before init hands it this object, and the destructor takes it
    // out again before deleting it.
    m_hlsClient = new HLSClient;
    CPlayHandleSet::addPlayHandle(m_hlsClient);
    m_hlsClient->init(this);
}

template <class Base>
CloudPlayerBase<Base>::~CloudPlayerBase() {
    this->m_listeners.retire();
    if (m_hlsClient == nullptr)
        return;
    CPlayHandleSet::removePlayHandle(m_hlsClient);
    delete m_hlsClient;  // stops the HLS client and waits for its download
}

// False, with `key` untouched, when the camera is not a cloud camera or carries no key text.
template <class Base>
bool CloudPlayerBase<Base>::streamKey(std::string& key) {
    auto* camera = dynamic_cast<CCloudCamera*>(this->getCamera());
    if (camera == nullptr || camera->decryptKey.empty()) {
        KQ_LOG(1, m_tag, "invalid cloud camera!\r\n");
        return false;
    }
    key = CBussiness::getStreamDecryptKey(camera->decryptKey);
    KQ_LOG(4, m_tag, "deviceId:  need decrypt  key: !\r\n");
    return true;
}

template <class Base>
int CloudPlayerBase<Base>::setSecurityKey() {
    // Only a cloud camera that declares no encryption passes without a key. A missing or foreign
    // camera falls through to streamKey, which refuses it, so the start fails.
    auto* camera = dynamic_cast<CCloudCamera*>(this->getCamera());
    if (camera != nullptr && !camera->needDecrypt) {
        KQ_LOG(4, m_tag, "do not need decrypt  key\r\n");  // a recording without a key: the usual case
        return 0;
    }
    std::string key;
    if (!streamKey(key))
        return -1;
    const int port = this->m_port;
    // Exactly 16 bytes are read, so the derived key must hold at least that many.
    PLAY_SetSecurityKey(port, key.data(), 16);
    // The pointer travels as void*, so it is registered as IPlayer* and must be cast back through
    // IPlayer* first; casting straight to this class could give a wrong address.
    PLAY_SetDigitalSignCallBack(port, &CloudPlayerBase::onDigitalSignResult, static_cast<IPlayer*>(this));
    return 0;
}

template <class Base>
void CloudPlayerBase<Base>::onDigitalSignResult(int, int, int result, void* user) {
    if (user == nullptr || result != 0)
        return;
    // The engine may still call after the player went: deliver only to one
    // that is live, and keep it live while delivering.
    const CPlayHandleSet::Delivery delivery(user);
    if (delivery)
        static_cast<CloudPlayerBase*>(static_cast<IPlayer*>(user))->onMessage(11);
}

template <class Base>
int CloudPlayerBase<Base>::getStream() {
    m_signErrorReported = false;
    // The live player installs the key too: an encrypted live stream would
    // otherwise reach the port undecrypted.
    if (setSecurityKey() == -1)
        return -1;
    return m_hlsClient->getStream();
}

template <class Base>
int CloudPlayerBase<Base>::closeStream() {
    m_signErrorReported = false;
    return m_hlsClient->closeStream();
}

template <class Base>
int CloudPlayerBase<Base>::pauseStream() {
    // Once the stream has ended there is no download to hold, so this counts as success.
    if (this->getExternalStreamEndFlag())
        return 0;
    return m_hlsClient->pauseStream();
}

template <class Base>
int CloudPlayerBase<Base>::resumeStream() {
    if (this->getExternalStreamEndFlag()) {
        KQ_LOG(2, m_tag, "resumeStream hls is down finished\n");
        return 0;
    }
    return m_hlsClient->resumeStream();
}

template <class Base>
int CloudPlayerBase<Base>::startRecordToPath(const char* path, int type) {
    if (Player::startRecordToPath(path, type) != 0)
        return -1;
    auto* camera = dynamic_cast<CCloudCamera*>(this->getCamera());
    if (camera == nullptr) {
        KQ_LOG(1, m_tag, "get HLS Camera failed!\r\n");
        return -1;
    }
    if (!camera->needDecrypt) {
        KQ_LOG(4, m_tag, "do not need decrypt  key\r\n");
        return 0;
    }
    std::string key;
    if (!streamKey(key))
        return -1;
    Player::setRecordExtInfo(key.data(), 16);
    return 0;
}

template <class Base>
void CloudPlayerBase<Base>::onData(const char* data, int size) {
    // The result is dropped: a block that inputData refuses is not offered again from here.
    this->inputData(reinterpret_cast<unsigned char*>(const_cast<char*>(data)), 0, size);
}

// `shown` reaches the log only; the listener gets result source 1 whatever the event, a seek
// included.
template <class Base>
void CloudPlayerBase<Base>::report(int code, int shown) {
    this->m_listeners.call([&](IPlayerListener& listener) {
        KQ_LOG(4, m_tag, "send play result [%d,%d]\r\n\n", code, shown);
        listener.onPlayerResult(this->context(), code, 1);
    });
}

template <class Base>
void CloudPlayerBase<Base>::onMessage(int message) {
    // A plain constant, not a compile-time branch: the playback code below must compile for the
    // live base too.
    constexpr bool playback = std::is_same<Base, StreamPlaybackPlayer>::value;
    switch (message) {
    case KQHLS::HLS_DOWNLOAD_FAILED: report(message, 0); break;
    case KQHLS::HLS_DOWNLOAD_BEGIN:
        this->notifyStreamDataReStart();
        if (playback) {
            const int duration = m_hlsClient->getDuration();
            KQ_LOG(4, m_tag, "hls_client_get_duration:%d\r\n", duration);
            auto* camera = dynamic_cast<CCloudCamera*>(this->getCamera());
            // The listener may release this player inside onFileTime. The hold outlives that call
            // and tells of it, and no member may be touched afterwards, so the report is skipped.
            const ListenerGate::Hold hold = this->m_listeners.hold();
            if (camera && camera->iProtoType == 1)
                this->m_listeners.call(
                    [&](IPlayerListener& listener) { listener.onFileTime(this->context(), 0, duration); });
            if (hold.ownerGone())
                break;  // released by the listener
        }
        report(message, 0);
        break;
    case KQHLS::HLS_DOWNLOAD_END: this->notifyStreamDataEnd(); break;
    case KQHLS::HLS_SEEK_SUCCESS:
        if (playback)
            KQ_LOG(3, m_tag, "HLS_SEEK_SUCCESS\r\n");
        // Only a player waiting for its seek drops the buffer and returns to playing; in any other
        // status the event is just reported.
        if (this->m_status == IPlayer::STATUS_SEEK_DONE) {
            if (playback)
                KQ_LOG(3, m_tag, "STATUS_SEEKING\r\n");
            this->resetBuffer();
            this->m_status = IPlayer::STATUS_PLAYING;
        }
        report(message, 4);
        break;
    case KQHLS::HLS_SEEK_FAILED: report(message, 4); break;
    case 11:
        // exchange returns the old value: the first failure sees false and is reported, later ones
        // see true and stop here until getStream or closeStream clears the flag.
        if (m_signErrorReported.exchange(true))
            break;
        KQ_LOG(1, m_tag, "error:%d\n", message);
        report(message, 0);
        break;
    default: break;
    }
}

// The member definitions are visible in this file only, so a further base needs its own line here.
template class CloudPlayerBase<StreamLiveBroadcastPlayer>;
template class CloudPlayerBase<StreamPlaybackPlayer>;

int CCloudPBPlayer::seekByTime(long seconds) {
    Infra::CThread::sleep(1000);
    // Comes before resumeStream, which does nothing while the stream counts as ended.
    notifyStreamDataReStart();
    resetBuffer();
    if (getExternalPauseFlag()) {
        KQ_LOG(4, m_tag, "seek set resume!\n");
        resumeStream();
    }
    const int rc = m_hlsClient->seekStream(seconds);
    if (rc != 0)
        return rc;
    // Only an accepted seek turns the pause into a resume; after a failure both flags keep their
    // values.
    if (getExternalPauseFlag()) {
        setExternalPauseFlag(false);
        setExternalResumeFlag(true);
    }
    m_streamPlayed = false;
    return 0;
}

}  // namespace KQCommon
}  // namespace Velkor
