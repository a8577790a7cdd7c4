#pragma once
// The talk-back component's entry: one adapter per conversation builds its
// talker from the talker JSON, passes the talker's reports on to the window
// listener, starts the talk, switches the device's sound and stops.
#include <atomic>

#include "AudioTalk/Talker.h"

namespace Velkor {
namespace KQCommon {

class IWinTalkerListener {
public:
    virtual ~IWinTalkerListener() = default;
    virtual void onTalkPlayReady() = 0;
    virtual void onTalkResult(int result, int detail) = 0;
};

class CAudioTalkerBuilder {
public:
    // An RTSPTalker (talker type 0) or a DeviceTalker (1) with the JSON's
    // encode type, rate, depth and pack type; null when the JSON is refused.
    static ITalker* createAudioTalker(const char* json);
};

class AudioTalkAdapter;

class TalkerListenerAdapter : public ITalkerListener {
public:
    explicit TalkerListenerAdapter(AudioTalkAdapter* adapter) : m_adapter(adapter) {}
    void onTalkPlayReady() override;
    void onTalkResult(int result, int detail) override;

private:
    AudioTalkAdapter* m_adapter;
};

class AudioTalkAdapter {
public:
    AudioTalkAdapter() = default;
    ~AudioTalkAdapter();
    AudioTalkAdapter(const AudioTalkAdapter&) = delete;
    AudioTalkAdapter& operator=(const AudioTalkAdapter&) = delete;

    ITalker* createAudioTalker(const char* json);
    void setWinTalkerListener(IWinTalkerListener* listener);
    IWinTalkerListener* getWinTalkerListener() const { return m_winListener.load(); }

    // The talker's answers; -1 without a talker.
    int startTalk();
    int playSound();
    int stopSound();
    void stopTalk();

private:
    ITalker* m_talker = nullptr;
    TalkerListenerAdapter* m_listenerAdapter = nullptr;
    // Read once per report on the talker's threads.
    std::atomic<IWinTalkerListener*> m_winListener{nullptr};
};

}  // namespace KQCommon
}  // namespace Velkor
