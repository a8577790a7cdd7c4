#pragma once
// Client objects: the way to a component that lives behind a remote server.
// A client logs in to its server; one client is shared per class id and
// server through the process-wide client instance list (ClientFactory.h).

#include <string>

#include "Component/ComPtr.h"
#include "Infra/Function.h"
#include "Infra/Time.h"

namespace Velkor {
namespace Component {

// What a remote login challenge fills in; zero until then.
struct ServerChallenge {
    ServerChallenge() : texts(), values() {}

    char texts[5][32];
    int values[8];
};

class IClientFactoryWrap;

class IClient : public IUnknown {
public:
    struct ClientInternal;

    // Status values carried by the status signal; abort() sends statusBroken.
    enum Status { statusCreated = 0, statusLoggedIn = 1, statusBroken = 2 };

    typedef Infra::TFunction5<void, void*, ClassID, TComPtr<IClient>, Status, int> StatusProc;

    // The factory of interface "Client"; lookups reach it through a wrapper
    // that shares clients (IClientFactoryWrap).
    class IFactory : public IFactoryUnknown {
    public:
        static const char* iid() { return "Client"; }
        virtual IClient* create(const ServerInfo& info) = 0;
        // The listed client of this factory's class id and that user id, or
        // null; no reference is added.
        IClient* instance(int userId);
    };

    IClient();
    ~IClient() override;

    // A client goes back to the client instance list, which logs it out and
    // unlists it before its last reference destroys it.
    int release() override;

    virtual bool isBroken() = 0;
    virtual bool login() = 0;
    virtual bool logout() = 0;
    virtual bool getUserID(int& userId) = 0;
    virtual bool checkAuthority(const std::string& authority) = 0;

    // Not supported unless a client overrides them: last error 0x10030010, false.
    virtual bool loginAgain(const ServerInfo& info);
    virtual bool loginFirst();
    virtual bool getChallenge(ServerChallenge& challenge);
    virtual bool getCurrentTime(Infra::CTime& time);
    virtual bool setCurrentTime(const Infra::CTime& time, int precision);
    virtual bool checkAuthorityString(const char* authority);

    // True when the status signal took the procedure.
    virtual bool attachStatusProc(StatusProc proc);
    // True unless the procedure was not attached; does not wait for calls in progress.
    virtual bool detachStatusProc(StatusProc proc);

    // The stored server description; its texts stay valid while the client lives.
    bool getServerInfo(ServerInfo& info);
    // Stores the user name once; later calls keep the first.
    void saveUserName(const char* userName);
    // The time of the last successful login.
    void getLoginTime(Infra::CTime& time);
    // Sends statusBroken with reason to the status procedures, then logs out.
    bool abort(int reason);
    void setCustomData(void* data);
    void* getCustomData();

    // The calling thread's current user id; 0 when never set.
    static int getCurrentUserID();

private:
    friend struct ClientAccess;
    friend class IClientFactoryWrap;
    ClientInternal* m_internal;
};

} // namespace Component
} // namespace Velkor
