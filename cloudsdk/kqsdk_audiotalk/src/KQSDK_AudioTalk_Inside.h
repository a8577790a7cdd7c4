#pragma once
// The talk facade's inside object: writes the talker JSON, runs it through
// one AudioTalkAdapter and relays the talk's reports to the listener.
#include <string>

#include "AudioTalk/AudioTalkAdapter.h"
#include "Infra/ReadWriteMutex.h"
#include "Infra/RecursiveMutex.h"
#include "KQSDK/KQSDK_AsyncInsider.h"
#include "KQSDK/KQSDK_AudioTalk.h"

class KQSDK_AudioTalk_Inside : public KQSDK_AsyncInsider<KQSDK_AudioTalk_Inside>,
                               public Velkor::KQCommon::IWinTalkerListener {
public:
    KQSDK_AudioTalk_Inside();
    ~KQSDK_AudioTalk_Inside() override;

    void onRestThreadResult(bool success, Velkor::Memory::TSharedPtr<KQSDK_PlayerParams> record) override;
    void onTalkPlayReady() override;
    void onTalkResult(int error, int type) override;

    void setTalkerListener(KQSDK_TalkerListener* listener);
    KQSDK_TalkerListener* getTalkerListener();
    int startTalk(const char* serialNumber, bool encrypted, const char* key);
    int startQXTalk(const char* serialNumber, int channel, bool talkWithChannel, bool decideParameters);
    int startTalkWithUrl(const char* url, bool encrypted, const char* key);
    int stopTalk();
    int playSound();
    int stopSound();

    static std::string rtspTalkerJson(const std::string& url, bool encrypted, const std::string& key);
    static std::string deviceTalkerJson(long loginHandle, bool talkWithChannel, int channel, bool decideParameters);

private:
    void doStartTalk(const KQSDK_RTSPTalkerParams& record);
    void doStartQXTalk(const KQSDK_DeviceTalkerParams& record);
    int startTalkWithJsonStr(const std::string& json);
    // Issues `record` on a request thread: 0, or -1 when none was made.
    int issueRequest(KQSDK_PlayerParams* record);

    Velkor::KQCommon::AudioTalkAdapter* m_adapter = nullptr;
    KQSDK_TalkerListener* listener = nullptr;
    Velkor::Infra::CReadWriteMutex m_listenerLock;
    // Held by every facade operation and by a request's result from its
    // context check to the end of its start, so a stop or a newer start is
    // never overtaken by an older request, and the adapter has one user.
    Velkor::Infra::CRecursiveMutex m_talkLock;
};
