#pragma once
// A descriptor registry with a dispatch step: the owner thread calls
// dispatch() in a loop and each readable descriptor's handler runs; a handler
// that answers false is unregistered after the pass.
#include <map>
#include <vector>

#include "Infra/Function.h"
#include "Infra/Mutex.h"

namespace Velkor {
namespace NATTraver {
enum REACTOR_TYPE { REACTOR_TYPE_SELECT = 0 };
}

namespace Tou {

typedef Infra::TFunction1<bool, int> FdHandler;

class IReactorImp {
public:
    // Every kind gives a ReactorSelect; the caller owns it.
    static IReactorImp* create(NATTraver::REACTOR_TYPE type, int ownerThreadId);
    virtual ~IReactorImp() = default;
    virtual int dispatch(timeval* timeout) = 0;
    virtual const char* getMethod() = 0;
    virtual int getReactorWeight() = 0;
    virtual int registFd(int fd, FdHandler handler) = 0;
    virtual int unregistFd(int fd) = 0;
};

class ReactorSelect : public IReactorImp {
public:
    explicit ReactorSelect(int ownerThreadId);

    // 0, or -1 on a wait error other than EAGAIN/EINTR.
    int dispatch(timeval* timeout) override;
    const char* getMethod() override { return "select"; }
    int getReactorWeight() override;
    // Descriptors below 1 are refused; any descriptor above is watched (the
    // wait is poll-based, so there is no 1024 ceiling).
    int registFd(int fd, FdHandler handler) override;
    int unregistFd(int fd) override;

private:
    int m_ownerThreadId;
    int m_highest = -1;
    std::map<int, FdHandler> m_handlers;
    Infra::CMutex m_mutex;
};

}  // namespace Tou
}  // namespace Velkor
