#pragma once
// Connects the server to the device's configuration manager: reads the
// tables a user observes, hands each as a typed record to the one observer
// of its name, stays attached for later changes, and checks proposed
// multicast tables before the device accepts them. Observers are called
// with the supplier's lock held: they must not call back into it.

#include "Infra/Function.h"
#include "Infra/Mutex.h"
#include "Memory/SharedPtr.h"
#include "StreamApp/ConfigItems.h"

#include <map>
#include <string>

namespace Json {
class Value;
}

namespace Velkor {
namespace StreamApp {

class CConfigSupplier {
public:
    typedef Infra::TFunction2<void, const std::string&, const Memory::TSharedPtr<IConfigItems>&> Observer;

    // Null when the process's default tables cannot be written (the first
    // call without a configuration manager).
    static CConfigSupplier* createConfigSupplier();
    // Detaches every observed name and deletes the supplier.
    void destoryConfigSupplier();

    int registerConfigObserver(const char* name, const Observer& observer);
    // Removes the name's observer, whatever callback is passed.
    int unregisterConfigObserver(const char* name, const Observer& observer);
    // Delivers the name's first record and attaches to its changes; 0 also
    // for an unknown name.
    int initConfig(const char* name);
    int setStreamSourceChannel(int channel);
    bool getDeviceLocalChannelRange(int& first, int& count);
    static bool isValidMulticastAddress(const char* address);
    void clearCallback(const char* name);

    // Multicast tables as the device proposes them: result 0 or -1.
    void onMulticastConfigVerify(const Json::Value& table, int& result);
    void onMultiRTPAVConfigVerify(const Json::Value& table, int& result);

    // The update callbacks, one per name.
    void onRtspConfigUpdate(const Json::Value& table, int& result);
    void onQosConfigUpdate(const Json::Value& table, int& result);
    void onUserGlobalConfigUpdate(const Json::Value& table, int& result);
    void onNtpConfigUpdate(const Json::Value& table, int& result);
    void onEncodeConfigUpdate(const Json::Value& table, int& result);
    void onMulticastConfigUpdate(const Json::Value& table, int& result);
    void onMultiRTPAVConfigUpdate(const Json::Value& table, int& result);
    void onRemoteChannelConfigUpdate(const Json::Value& table, int& result);
    void onRemoteDeviceConfigUpdate(const Json::Value& table, int& result);
    void onNetAutoAdaptorConfigUpdate(const Json::Value& table, int& result);

    CConfigSupplier(const CConfigSupplier&) = delete;
    CConfigSupplier& operator=(const CConfigSupplier&) = delete;

private:
    CConfigSupplier();
    ~CConfigSupplier();
    static bool setDefaultCfg();
    // Calls the name's observer with the record under the lock; a name
    // without an observer drops it.
    void deliver(const char* name, const Memory::TSharedPtr<IConfigItems>& record);
    // What initConfig attached for a name, detached again.
    void detachName(const std::string& name);
    void notifySingleEncodeConfig(const Json::Value& table, int channel, const char* name);

    Infra::CMutex m_mutex;
    std::map<std::string, Observer> m_observers;
    int m_streamSourceChannel = -1;
    Memory::TSharedPtr<CMulticastConfig> m_multicast;
};

} // namespace StreamApp
} // namespace Velkor
