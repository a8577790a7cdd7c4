// The process-wide set of live talkers.
#include "AudioTalk/TalkHandleSet.h"

#include <set>

#include "Infra/RecursiveMutex.h"
#include "KQCommon/MobileLog.h"

namespace Velkor {
namespace KQCommon {

namespace {
std::set<void*>& talkers()
{
    static std::set<void*>* set = new std::set<void*>;  // outlives every static talker
    return *set;
}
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
    Infra::CRecursiveGuard guard(*getMutex());
    talkers().erase(talker);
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

}  // namespace KQCommon
}  // namespace Velkor
