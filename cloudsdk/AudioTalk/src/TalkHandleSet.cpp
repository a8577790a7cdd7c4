// The process-wide set of live talkers and the passes of their callbacks.
#include "AudioTalk/TalkHandleSet.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>

#include "Infra/RecursiveMutex.h"
#include "KQCommon/MobileLog.h"

namespace Velkor {
namespace KQCommon {

namespace {
struct Passes {
    std::mutex mutex;
    std::condition_variable returned;
    std::map<void*, int> out;  // passes out per talker
};

// Both outlive every static talker.
std::set<void*>& talkers()
{
    static std::set<void*>* set = new std::set<void*>;
    return *set;
}
Passes& passes()
{
    static Passes* p = new Passes;
    return *p;
}
// The passes the calling thread holds, per talker.
thread_local std::map<void*, int> t_held;
}  // namespace

Infra::CRecursiveMutex* CTalkHandleSet::getMutex()
{
    static Infra::CRecursiveMutex* mutex = new Infra::CRecursiveMutex;
    return mutex;
}

void CTalkHandleSet::addTalkHandle(void* talker)
{
    Infra::CRecursiveGuard guard(*getMutex());
    talkers().insert(talker);
}

void CTalkHandleSet::removeTalkHandle(void* talker)
{
    {
        Infra::CRecursiveGuard guard(*getMutex());
        talkers().erase(talker);
    }
    waitForCallbacks(talker);
}

bool CTalkHandleSet::containTalkHandle(void* talker) { return talkers().count(talker) != 0; }

void CTalkHandleSet::cleanAllTalkHandle()
{
    Infra::CRecursiveGuard guard(*getMutex());
    talkers().clear();
}

void CTalkHandleSet::printSize()
{
    Infra::CRecursiveGuard guard(*getMutex());
    KQ_LOG(4, "Global", "talker set size is:%d\n", int(talkers().size()));
}

bool CTalkHandleSet::enterCallback(void* talker)
{
    // Membership and the pass in one step, so a removal that has begun lets
    // no new pass out.
    Infra::CRecursiveGuard guard(*getMutex());
    if (!containTalkHandle(talker))
        return false;
    std::lock_guard<std::mutex> lock(passes().mutex);
    ++passes().out[talker];
    ++t_held[talker];
    return true;
}

void CTalkHandleSet::leaveCallback(void* talker)
{
    std::lock_guard<std::mutex> lock(passes().mutex);
    auto it = passes().out.find(talker);
    if (it != passes().out.end() && --it->second == 0)
        passes().out.erase(it);
    if (--t_held[talker] == 0)
        t_held.erase(talker);
    passes().returned.notify_all();
}

void CTalkHandleSet::waitForCallbacks(void* talker)
{
    std::unique_lock<std::mutex> lock(passes().mutex);
    const auto mine = t_held.find(talker);
    const int own = mine == t_held.end() ? 0 : mine->second;
    passes().returned.wait(lock, [&] {
        const auto it = passes().out.find(talker);
        return (it == passes().out.end() ? 0 : it->second) <= own;
    });
}

}  // namespace KQCommon
}  // namespace Velkor
