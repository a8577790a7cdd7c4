#include "Component/Client.h"

#include <cstring>

#include "ClientInternal.h"
#include "Infra/Error.h"
#include "Infra/PrintLog.h"
#include "Infra/Thread.h"

namespace Velkor {
namespace Component {

namespace {

// The current user of each thread.
thread_local int t_currentUserId = 0;

const char* textOrEmpty(const char* text)
{
    return text != nullptr ? text : "";
}

} // namespace

ServerRecord::ServerRecord(const ServerInfo& info)
    : serverName(textOrEmpty(info.serverName)),
      address(textOrEmpty(info.address)),
      userName(textOrEmpty(info.userName)),
      password(textOrEmpty(info.password)),
      extra(textOrEmpty(info.extra)),
      port(info.port),
      protocol(info.protocol),
      loginType(info.loginType),
      flags(info.flags)
{
}

bool ServerRecord::matches(const ServerInfo& info) const
{
    return serverName == textOrEmpty(info.serverName) && address == textOrEmpty(info.address) &&
           userName == textOrEmpty(info.userName) && password == textOrEmpty(info.password) &&
           extra == textOrEmpty(info.extra) && port == info.port && protocol == info.protocol &&
           loginType == info.loginType && flags == info.flags;
}

void ServerRecord::copyTo(ServerInfo& info) const
{
    info.serverName = serverName.c_str();
    info.address = address.c_str();
    info.userName = userName.c_str();
    info.password = password.c_str();
    info.extra = extra.c_str();
    info.port = port;
    info.protocol = protocol;
    info.loginType = loginType;
    info.flags = flags;
}

IClient::ClientInternal::ClientInternal(const char* id, const ServerInfo& info, bool keepClient)
    : classId(textOrEmpty(id)), server(info), lastUse(Infra::CTime::getCurrentMilliSecond()), keep(keepClient)
{
}

IClient* IClient::IFactory::instance(int userId)
{
    CClientInstanceList::Internal& list = ClientListAccess::of(CClientInstanceList::instance());
    Infra::CRecursiveGuard guard(list.mutex);
    return findListedClientForUser(list, baseClassId(clsid()), userId);
}

IClient::IClient() : m_internal(nullptr) {}

IClient::~IClient()
{
    delete m_internal;
}

int IClient::release()
{
    return ClientFactory::releaseClientObject(this);
}

bool IClient::loginAgain(const ServerInfo&)
{
    return Detail::unsupportedOperation();
}

bool IClient::loginFirst()
{
    return Detail::unsupportedOperation();
}

bool IClient::getChallenge(ServerChallenge&)
{
    return Detail::unsupportedOperation();
}

bool IClient::getCurrentTime(Infra::CTime&)
{
    return Detail::unsupportedOperation();
}

bool IClient::setCurrentTime(const Infra::CTime&, int)
{
    return Detail::unsupportedOperation();
}

bool IClient::checkAuthorityString(const char*)
{
    return Detail::unsupportedOperation();
}

bool IClient::attachStatusProc(StatusProc proc)
{
    INFRA_ASSERT(m_internal);
    return m_internal->statusSignal.attach(proc) > 0;
}

bool IClient::detachStatusProc(StatusProc proc)
{
    INFRA_ASSERT(m_internal);
    return m_internal->statusSignal.detach(proc, false) >= 0;
}

bool IClient::getServerInfo(ServerInfo& info)
{
    INFRA_ASSERT(m_internal);
    m_internal->server.copyTo(info);
    if (m_internal->server.userName.empty())
        INFRA_LOG(3, "[%s:%d] this:%p tid:%d, userName of client is a null string!\n", __FILE__, __LINE__,
                  static_cast<void*>(this), Infra::CThread::getCurrentThreadID());
    return true;
}

void IClient::saveUserName(const char* userName)
{
    INFRA_ASSERT(m_internal);
    if (m_internal->userNameSaved != 0) {
        INFRA_LOG(3, "[%s:%d] this:%p tid:%d, username of client has already saved.\n", __FILE__, __LINE__,
                  static_cast<void*>(this), Infra::CThread::getCurrentThreadID());
        return;
    }
    m_internal->server.userName = textOrEmpty(userName);
    m_internal->userNameSaved = 1;
}

void IClient::getLoginTime(Infra::CTime& time)
{
    INFRA_ASSERT(m_internal);
    time = m_internal->loginTime;
}

bool IClient::abort(int reason)
{
    INFRA_ASSERT(m_internal);
    // The pointer handed to the procedures holds a reference of its own.
    addRef();
    const TComPtr<IClient> self(this);
    m_internal->statusSignal(m_internal->customData, ClassID(m_internal->classId.c_str()), self, statusBroken,
                             reason);
    return logout();
}

void IClient::setCustomData(void* data)
{
    INFRA_ASSERT(m_internal);
    m_internal->customData = data;
}

void* IClient::getCustomData()
{
    INFRA_ASSERT(m_internal);
    return m_internal->customData;
}

int IClient::getCurrentUserID()
{
    return t_currentUserId;
}

namespace Detail {

// Reached through CComponentHelper::setAsCurrentUser.
void setClientAsCurrentUser(IClient* client)
{
    if (client == nullptr)
        return;
    int userId = -1;
    client->getUserID(userId);
    t_currentUserId = userId;
}

} // namespace Detail
} // namespace Component
} // namespace Velkor
