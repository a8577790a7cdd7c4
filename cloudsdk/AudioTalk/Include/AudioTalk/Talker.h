#pragma once
// A talker carries one talk-back conversation: it captures the microphone,
// encodes and packs every block on its work thread, sends the frames over
// the channel of its concrete kind and plays the device's audio on a play
// port. RTSPTalker and DeviceTalker open, feed and close the channel.
#include <atomic>

namespace Velkor {
namespace KQCommon {

class IAudioPacker;
class CWorkThread;

class ITalkerListener {
public:
    virtual void onTalkPlayReady() = 0;
    virtual void onTalkResult(int result, int detail) = 0;
    virtual ~ITalkerListener() = default;
};

class ITalker {
public:
    virtual ~ITalker() = default;
    virtual void setListener(ITalkerListener* listener) = 0;
    // 1 when the channel opened, -1 otherwise.
    virtual int startTalk() = 0;
    virtual void stopTalk() = 0;
    virtual int playSound() = 0;
    virtual int stopSound() = 0;
    virtual int getStream() = 0;
    virtual void closeStream() = 0;
};

class Talker : public ITalker {
public:
    Talker();
    ~Talker() override;
    Talker(const Talker&) = delete;
    Talker& operator=(const Talker&) = delete;

    // Waits for the talker's running callbacks, so no report is on its way
    // to the old listener once this returns.
    void setListener(ITalkerListener* listener) override;
    ITalkerListener* getListener() const;

    int startTalk() override;
    void stopTalk() override;
    int playSound() override;
    int stopSound() override;

    // Received audio for the play port.
    virtual void recvAudioData(unsigned char* data, int reserved, int len);
    virtual int sendAudioData(unsigned char* data, int reserved, int len) = 0;

    // Encodes, packs and sends one captured block (on the work thread).
    void sendCapturedBlock(const unsigned char* data, int len);

    int talkPrepare();
    bool openAudioPlay();
    int openAudioRecord();
    int closeAudioRecord();
    void closeAudioPlay();

    bool isPrepared() const { return m_prepared; }
    bool hasWorkThread() const { return m_workThread != nullptr; }
    CWorkThread* workThread() const { return m_workThread.load(); }
    // The capture block for a rate: 2048 bytes from 32000 Hz on, else 1024.
    static int captureBlockSize(int sampleRate);

    int encodeType = -1;
    int sampleRate = -1;
    int sampleDepth = -1;
    int packType = -1;

protected:
    // Reports to the listener; callers hold a callback pass of this talker.
    void reportPlayReady();
    void reportResult(int result, int detail);

private:
    void* m_encoder = nullptr;
    IAudioPacker* m_packer = nullptr;
    // Read by callbacks on engine threads while the talker prepares.
    std::atomic<CWorkThread*> m_workThread{nullptr};
    std::atomic<int> m_playPort{-1};
    std::atomic<bool> m_prepared{false};
    std::atomic<ITalkerListener*> m_listener{nullptr};
};

// The capture callback handed to the play engine; `user` is the talker.
void onAudioDataFromPlaySDK(unsigned char* data, unsigned int len, void* user);

}  // namespace KQCommon
}  // namespace Velkor
