// The talker builder, the adapter and its listener relay.
#include "AudioTalk/AudioTalkAdapter.h"

#include <new>
#include <string>

#include "AudioTalk/DeviceTalker.h"
#include "AudioTalk/RTSPTalker.h"
#include "AudioTalk/TalkerJson.h"
#include "KQCommon/MobileLog.h"

namespace Velkor {
namespace KQCommon {

namespace {
// Builds a talker from a JSON description and runs it for a Windows-style client. The adapter owns
// the talker from createAudioTalker until stopTalk, which also deletes it; start and sound calls
// return -1 while there is none. Talker events pass through a TalkerListenerAdapter, which
// forwards them to the client's listener. The talker must therefore be created before the listener
// is set.
const char TAG[] = "AudioTalkerManager";
}  // namespace

ITalker* CAudioTalkerBuilder::createAudioTalker(const char* json)
{
    TalkerDescription d;
    std::string error;
    if (!parseTalkerJson(json, d, error)) {
        // This error is told apart by its exact text, so the wording here has to match the
        // parser's. Other failures log the input with its key masked, and a null input is replaced
        // because a std::string cannot be built from null.
        if (error == "talkerType is undefine!")
            KQ_LOG(4, TAG, "createAudioTalker error: talkerType is undefine!\r\n");
        else
            KQ_LOG(4, TAG, "createAudioTalker error: [%s]\r\n", maskPsk(json == nullptr ? "" : json).c_str());
        return nullptr;
    }
    Talker* talker = nullptr;
    // Type 0 selects RTSP and any other parsed type the device SDK, whose login handle travels
    // through JSON as an integer.
    if (d.talkerType == 0)
        talker = new (std::nothrow) RTSPTalker(d.url, d.isEncrypt, d.psk);
    else
        talker = new (std::nothrow) DeviceTalker(reinterpret_cast<void*>(static_cast<intptr_t>(d.loginHandle)),
                                                 d.isTalkWithChannel, d.talkChannel, d.isAutoDecideParam);
    if (talker == nullptr)
        return nullptr;
    // These are starting values: an RTSP talker later replaces the sample rate with the one from
    // the SDP, and a device talker that decides for itself replaces encode type, depth and rate.
    talker->encodeType = d.encodeType;
    talker->sampleRate = d.sampleRate;
    talker->sampleDepth = d.sampleDepth;
    talker->packType = d.packType;
    KQ_LOG(4, TAG, "createAudioTalker: talkerType %d created.\r\n", d.talkerType);
    return talker;
}

void TalkerListenerAdapter::onTalkPlayReady()
{
    // The listener is looked up again at each event, so one swapped through setWinTalkerListener
    // takes effect without touching the talker.
    IWinTalkerListener* listener = m_adapter != nullptr ? m_adapter->getWinTalkerListener() : nullptr;
    if (listener != nullptr)
        listener->onTalkPlayReady();
}

void TalkerListenerAdapter::onTalkResult(int result, int detail)
{
    IWinTalkerListener* listener = m_adapter != nullptr ? m_adapter->getWinTalkerListener() : nullptr;
    if (listener != nullptr)
        listener->onTalkResult(result, detail);
}

AudioTalkAdapter::~AudioTalkAdapter() { stopTalk(); }

ITalker* AudioTalkAdapter::createAudioTalker(const char* json)
{
    m_talker = CAudioTalkerBuilder::createAudioTalker(json);
    return m_talker;
}

void AudioTalkAdapter::setWinTalkerListener(IWinTalkerListener* listener)
{
    // Without a talker the listener is not even stored, so a call made too early has to be
    // repeated.
    if (m_talker == nullptr)
        return;
    m_winListener = listener;
    // The relay is made once per talker; later calls just change the stored pointer. Since
    // stopTalk deletes the relay, a newly created talker needs this method called again.
    if (m_listenerAdapter == nullptr) {
        m_listenerAdapter = new (std::nothrow) TalkerListenerAdapter(this);
        if (m_listenerAdapter != nullptr)
            m_talker->setListener(m_listenerAdapter);
    }
}

int AudioTalkAdapter::startTalk() { return m_talker == nullptr ? -1 : m_talker->startTalk(); }

int AudioTalkAdapter::playSound() { return m_talker == nullptr ? -1 : m_talker->playSound(); }

int AudioTalkAdapter::stopSound() { return m_talker == nullptr ? -1 : m_talker->stopSound(); }

void AudioTalkAdapter::stopTalk()
{
    // Once setListener(null) has returned no report is on its way to the
    // listener adapter, so it can go.
    if (m_talker != nullptr)
        m_talker->setListener(nullptr);
    delete m_listenerAdapter;
    m_listenerAdapter = nullptr;
    // Clearing both pointers makes a second stopTalk, such as the destructor's, do nothing.
    if (m_talker != nullptr) {
        m_talker->stopTalk();
        delete m_talker;
        m_talker = nullptr;
    }
}

}  // namespace KQCommon
}  // namespace Velkor
