#pragma once
// Fans the login component's "device disconnected" event out to every
// registered listener (the video windows playing through the device SDK).
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "KQLogin/DeviceInfo.h"
#include "StrovinExport.h"

class STROVIN_API KQSDK_LoginObserverManager : public Velkor::KQCommon::ILoginListener {
public:
    // Made on first use; it makes itself the login component's listener.
    static KQSDK_LoginObserverManager* getInstance();
    // The instance once one was made, else null: an observer is removed
    // from none, and a window that never played must not make it (while
    // the login component is stopped it could not listen).
    static KQSDK_LoginObserverManager* made();

    // Null is ignored; an observer is kept once.
    void addObserver(Velkor::KQCommon::ILoginListener* listener);
    // Null or absent changes nothing; a call already under way may still
    // finish.
    void removeObserver(Velkor::KQCommon::ILoginListener* listener);
    // The same, then waits for calls of this observer running on other
    // threads, so the observer may go once this returns.
    void forgetObserver(Velkor::KQCommon::ILoginListener* listener);

    // Calls every observer in turn, with no lock held, so an observer may
    // add or remove observers and call out freely.
    void onDuzADEDisconnect(const std::string& serialNumber) override;

private:
    KQSDK_LoginObserverManager();
    ~KQSDK_LoginObserverManager() override;

    std::mutex m_lock;
    std::condition_variable m_callEnded;
    std::set<Velkor::KQCommon::ILoginListener*> m_observers;
    // Observers being called right now, with the number of running calls.
    std::map<Velkor::KQCommon::ILoginListener*, int> m_inCall;
};
