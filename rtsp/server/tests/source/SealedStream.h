#pragma once
// Checks of MIKEY-protected live streams shared by the local and the remote
// variant: the source's key frames are AES under the key a responder derives
// from the SDP's "key-mgmt" message and the source's SSRC (openssl agrees),
// other frames pass unchanged; and our RTSP client, given the pre-shared
// key, decrypts a served stream back to the encoder's pictures.

#include "FakeMedia.h"
#include "MediaTools.h"
#include "SourceEvents.h"

#include "DudEzevorovu/NetHandler.h"
#include "StreamApp/RtspClientSession.h"
#include "StreamApp/RtspServiceLoader.h"
#include "StreamRuv/AESEncrypt.h"
#include "StreamRuv/MediaSessionRecords.h"
#include "StreamRuv/Mikey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace SealedStream {

using MediaTools::Bytes;
using Velkor::StreamRuv::CMediaFrame;

const char kPsk[] = "relay-psk-0123456789";

// The server's pre-shared key; null: not configured.
inline void ConfigureKey(const char* psk)
{
    Velkor::StreamApp::QXEncryptConfig config = {};
    config.encryptLevel = config.qxEncryptAlg = config.keyExchangeType = psk != nullptr ? 0 : 3;
    if (psk != nullptr) {
        std::strncpy(config.psk, psk, sizeof config.psk - 1);
        config.pskLen = int(std::strlen(psk));
    }
    ASSERT_EQ(Velkor::StreamApp::CRtspServiceLoader::instance()->setConfig(
                  Velkor::StreamApp::RtspRuvConfigKOVREncrypt, &config),
              0);
}

inline std::string Hex(const unsigned char* p, size_t n)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        out += digits[p[i] >> 4];
        out += digits[p[i] & 15];
    }
    return out;
}

inline std::string SdpValue(const std::string& sdp, const std::string& name)
{
    const size_t at = sdp.find("a=" + name + ":");
    if (at == std::string::npos)
        return "";
    const size_t from = at + name.size() + 3;
    return sdp.substr(from, sdp.find_first_of("\r\n", from) - from);
}

struct Collected {
    std::mutex mutex;
    std::vector<std::pair<int, Bytes>> frames;
    void onFrame(int track, CMediaFrame& f)
    {
        std::lock_guard<std::mutex> lock(mutex);
        frames.emplace_back(track, Bytes(f.getBuffer(), f.getBuffer() + f.size()));
    }
    // Frames of track 0 that are no QXAV audio.
    size_t pictures()
    {
        std::lock_guard<std::mutex> lock(mutex);
        size_t n = 0;
        for (const auto& entry : frames)
            n += entry.first == 0 && entry.second.size() >= 24 && entry.second[4] != 0xF0;
        return n;
    }
    void waitFor(size_t n)
    {
        for (int i = 0; i < 600 && pictures() < n; ++i)
            usleep(100000);
    }
};

// The clip picture right after a QXAV frame's header, followed only by the
// frame's 8-byte tail and any block padding (-1: none).
inline int PictureOf(const Bytes& frame, const FakeMedia::VideoClip& clip)
{
    if (frame.size() < 24)
        return -1;
    const size_t header = 24 + size_t(frame[22]);
    for (size_t i = 0; i < clip.frames.size(); ++i) {
        const Bytes& picture = clip.frames[i];
        if (frame.size() >= header + picture.size() + 8 && frame.size() < header + picture.size() + 8 + 16 &&
            std::equal(picture.begin(), picture.end(), frame.begin() + long(header)))
            return int(i);
    }
    return -1;
}

// The key of the track whose SSRC is `ssrc`, as a responder holding the
// pre-shared key derives it from the SDP's "key-mgmt" message.
inline bool ResponderKey(const std::string& sdp, unsigned ssrc, unsigned char (&key)[128])
{
    const std::string keyMgmt = SdpValue(sdp, "key-mgmt");
    if (keyMgmt.compare(0, 6, "mikey ") != 0)
        return false;
    const std::string message = keyMgmt.substr(6);
    Velkor::StreamRuv::CMikey responder;
    int length = sizeof key;
    return responder.setMikeyConfig(0, kPsk, int(std::strlen(kPsk))) >= 0 &&
           responder.responderAuthenticate(message.c_str(), int(message.size())) &&
           responder.generateTEK(ssrc, key, length) == 0 && length >= 16;
}

inline Bytes Decrypted(const Bytes& sealed, const unsigned char* key)
{
    CMediaFrame in(unsigned(sealed.size()), 0), plain;
    in.resize(0);
    in.putBuffer(const_cast<uint8_t*>(sealed.data()), unsigned(sealed.size()));
    if (Velkor::StreamRuv::CAESEncrypt::aesDecodeQXFrame(in, plain, key,
                                                         Velkor::StreamRuv::CAESEncrypt::keyFramesOnly) != 0)
        return Bytes();
    return Bytes(plain.getBuffer(), plain.getBuffer() + plain.size());
}

// Plays an encrypted live source directly (init, SDP, start, 80 frames,
// destroy) and checks what it sent; gives the SDP.
inline std::string ExpectSealedLiveSource(Velkor::StreamRuv::ILiveStreamSource* source,
                                          const FakeMedia::VideoClip& clip)
{
    SourceEvents events;
    EXPECT_EQ(source->init(events.eventProc()), 0);
    const std::string sdp = events.waitSdp(Velkor::StreamRuv::streamEventInitSdpSuccess);
    EXPECT_EQ(SdpValue(sdp, "audio-encrypt"), "supported") << sdp;
    unsigned ssrc[8] = {};
    int count = 8;
    source->getSSRC(ssrc, count);
    EXPECT_EQ(count, 8);
    unsigned char key[128];
    const bool keyed = ResponderKey(sdp, ssrc[0], key);
    EXPECT_TRUE(keyed) << sdp;
    Collected got;
    EXPECT_EQ(source->start(Velkor::StreamRuv::StreamDataProc(&Collected::onFrame, &got)), 0);
    got.waitFor(50);
    source->stop();
    source->destroy();
    if (!keyed)
        return sdp;

    int keyFrames = 0, plainPictures = 0, audio = 0;
    const std::string bodyPath = MediaTools::FixtureDir("fakemedia") + "/body_" + std::to_string(getpid());
    std::lock_guard<std::mutex> lock(got.mutex);
    for (const auto& entry : got.frames) {
        const Bytes& sealed = entry.second;
        if (entry.first == 1) {
            ++audio;
            EXPECT_EQ(sealed[4], 0xF0) << "QXAV audio";
            continue;
        }
        EXPECT_EQ(entry.first, 0);
        if (sealed[4] != 0xFD) {  // not a QXAV key picture
            EXPECT_GE(PictureOf(sealed, clip), 0) << "a P frame was changed";
            ++plainPictures;
            continue;
        }
        // Our decryption gives a picture of the clip, and openssl's
        // encryption of that picture under the derived key is what was sent.
        const Bytes opened = Decrypted(sealed, key);
        const int picture = PictureOf(opened, clip);
        EXPECT_GE(picture, 0) << "decrypted key frame is no picture of the clip: " << opened.size() << " bytes";
        if (picture < 0)
            continue;
        EXPECT_TRUE(clip.key[size_t(picture)]);
        EXPECT_LT(PictureOf(sealed, clip), 0) << "a key frame went out in the clear";
        const size_t header = 24 + sealed[22];
        Bytes body(opened.begin() + long(header), opened.end());
        body.resize((body.size() + 15) / 16 * 16, 0);
        MediaTools::WriteFile(bodyPath, body.data(), body.size());
        const std::string openssl = MediaTools::RunOutput("openssl enc -aes-128-ecb -nopad -K " + Hex(key, 16) +
                                                          " -in " + MediaTools::Quote(bodyPath) +
                                                          " | xxd -p | tr -d '\\n'");
        EXPECT_EQ(Hex(sealed.data() + header, sealed.size() - header), openssl);
        ++keyFrames;
    }
    std::remove(bodyPath.c_str());
    EXPECT_GE(keyFrames, 1);
    EXPECT_GE(plainPictures, 10);
    EXPECT_GE(audio, 10);
    return sdp;
}

// A client's protection with the same key.
inline Velkor::StreamApp::QXEncryptConfig ClientProtection(const char* psk)
{
    Velkor::StreamApp::QXEncryptConfig protection = {};
    protection.encryptLevel = 2;
    std::strncpy(protection.psk, psk, sizeof protection.psk - 1);
    protection.pskLen = int(std::strlen(psk));
    return protection;
}

// The owner our RTSP client reports to: the messages it got.
class ClientOwner : public Velkor::DudEzevorovu::CNetHandler {
public:
    int32_t handle_message(int64_t, uint32_t msg, int64_t) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_messages.push_back(msg);
        return 0;
    }
    int32_t handle_close(Velkor::DudEzevorovu::CNetHandler*) override
    {
        delete this;
        return 0;
    }
    bool waitFor(uint32_t msg)
    {
        for (int i = 0; i < 300; ++i) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (std::find(m_messages.begin(), m_messages.end(), msg) != m_messages.end())
                    return true;
            }
            usleep(100000);
        }
        return false;
    }
    void onText(const char*) {}

private:
    std::mutex m_mutex;
    std::vector<uint32_t> m_messages;
};

// Plays `url` with our RTSP client holding the pre-shared key and checks
// that the first media decrypts to the encoder's pictures, a key picture
// among them.
inline void ExpectOurClientDecrypts(const std::string& url, const FakeMedia::VideoClip& clip)
{
    using Velkor::StreamApp::CRtspClientSession;
    const Velkor::StreamApp::QXEncryptConfig protection = ClientProtection(kPsk);
    ClientOwner* owner = new ClientOwner;
    CRtspClientSession* session = CRtspClientSession::create(1, false);
    ASSERT_EQ(session->setConfig(4, &protection, sizeof protection), 0);
    Collected got;
    const bool ready = session->init(url.c_str(), long(owner->GetID()), 0, true,
                                     CRtspClientSession::RequestObserver(&ClientOwner::onText, owner)) == 0 &&
                       owner->waitFor(Velkor::StreamApp::MSG_RTSP_READY);
    EXPECT_TRUE(ready) << url;
    if (ready) {
        EXPECT_EQ(session->attachDataProc(0, CRtspClientSession::DataProc(&Collected::onFrame, &got)), 0);
        EXPECT_EQ(session->play(-1), 0);
        EXPECT_TRUE(owner->waitFor(Velkor::StreamApp::MSG_RTSP_PLAY));
        got.waitFor(40);
    }
    session->close();
    owner->Close();
    std::lock_guard<std::mutex> lock(got.mutex);
    int keyFrames = 0, pictures = 0;
    for (const auto& entry : got.frames) {
        const Bytes& frame = entry.second;
        if (frame.size() < 24 || frame[4] == 0xF0)
            continue;
        EXPECT_GE(PictureOf(frame, clip), 0) << "frame " << pictures << " is no picture of the encoder";
        keyFrames += frame[4] == 0xFD;
        ++pictures;
    }
    EXPECT_GE(pictures, 30);
    EXPECT_GE(keyFrames, 1);
}

} // namespace SealedStream
