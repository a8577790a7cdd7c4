// The talk facade: call tag, interface lock, forward to the inside object.
#include "KQSDK/KQSDK_AudioTalk.h"

#include "KQSDK/KQSDK_CallTag.h"
#include "KQSDK/KQSDK_FacadeCall.h"
#include "KQSDK_AudioTalk_Inside.h"

// The singleton's destructor takes this lock, so the lock must live longer. Being at namespace
// scope, it is constructed before a getInstance first called from main, and is therefore destroyed
// after the instance.
Velkor::Infra::CMutex KQSDK_AudioTalk::gs_interface_lock;

KQSDK_AudioTalk* KQSDK_AudioTalk::getInstance()
{
    // Made once on the first call, which the language makes thread-safe;
    // destroyed at exit.
    static KQSDK_AudioTalk instance;
    return &instance;
}

KQSDK_AudioTalk::KQSDK_AudioTalk()
{
    KQSDK_CallTag tag("LOG_KQSDK", "KQSDK_AudioTalk");
    m_inside = KQSDK_AudioTalk_Inside::create();
}

// The lock keeps the teardown apart from a facade call that is still running. The inside object
// came from create() and goes through destroy_inside(), not through a plain delete.
KQSDK_AudioTalk::~KQSDK_AudioTalk()
{
    KQSDK_CallTag tag("LOG_KQSDK", "~KQSDK_AudioTalk");
    Velkor::Infra::CGuard guard(gs_interface_lock);
    if (m_inside != nullptr)
        m_inside->destroy_inside();
    m_inside = nullptr;
}

// The promise about the old listener is kept by the inside object: its write lock waits for a
// delivery that holds the read lock. A listener calling this from onTalkResult would wait for
// itself.
void KQSDK_AudioTalk::setTalkerListener(KQSDK_TalkerListener* listener)
{
    KQSDK_forwardCall("setTalkerListener", &gs_interface_lock, m_inside,
                      [&](KQSDK_AudioTalk_Inside& inside) { inside.setTalkerListener(listener); });
}

KQSDK_TalkerListener* KQSDK_AudioTalk::getTalkerListener()
{
    // The cast gives the fallback the listener's pointer type; a bare nullptr would have the type
    // std::nullptr_t.
    return KQSDK_forwardCall("getTalkerListener", &gs_interface_lock, m_inside,
                             static_cast<KQSDK_TalkerListener*>(nullptr),
                             [](KQSDK_AudioTalk_Inside& inside) { return inside.getTalkerListener(); });
}

// A 0 says just that a request thread was made. The talk URL is fetched on that thread, and a
// failure there reaches the listener as (-1, 5).
int KQSDK_AudioTalk::startTalk(const char* serialNumber, bool encrypted, const char* key)
{
    return KQSDK_forwardCall("startTalk", &gs_interface_lock, m_inside, -1, [&](KQSDK_AudioTalk_Inside& inside) {
        return inside.startTalk(serialNumber, encrypted, key);
    });
}

int KQSDK_AudioTalk::startQXTalk(const char* serialNumber, int channel, bool talkWithChannel, bool decideParameters)
{
    return KQSDK_forwardCall("startQXTalk", &gs_interface_lock, m_inside, -1, [&](KQSDK_AudioTalk_Inside& inside) {
        return inside.startQXTalk(serialNumber, channel, talkWithChannel, decideParameters);
    });
}

// The talker is started on the calling thread here, so a failure reaches the listener before this
// returns -1.
int KQSDK_AudioTalk::startTalkWithUrl(const char* url, bool encrypted, const char* key)
{
    return KQSDK_forwardCall("startTalkWithUrl", &gs_interface_lock, m_inside, -1,
                             [&](KQSDK_AudioTalk_Inside& inside) { return inside.startTalkWithUrl(url, encrypted, key); });
}

// The fallback is 0, unlike the -1 of the starts, because having nothing to stop counts as
// success.
int KQSDK_AudioTalk::stopTalk()
{
    return KQSDK_forwardCall("stopTalk", &gs_interface_lock, m_inside, 0,
                             [](KQSDK_AudioTalk_Inside& inside) { return inside.stopTalk(); });
}

// The talker's answer passes through unchanged, so success need not be 0: the facade test gets 1
// during a talk.
int KQSDK_AudioTalk::playSound()
{
    return KQSDK_forwardCall("playSound", &gs_interface_lock, m_inside, -1,
                             [](KQSDK_AudioTalk_Inside& inside) { return inside.playSound(); });
}

int KQSDK_AudioTalk::stopSound()
{
    return KQSDK_forwardCall("stopSound", &gs_interface_lock, m_inside, -1,
                             [](KQSDK_AudioTalk_Inside& inside) { return inside.stopSound(); });
}
