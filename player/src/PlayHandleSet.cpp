#include "KQPlayer/PlayHandleSet.h"

#include <set>

#include "KQCommon/MobileLog.h"

namespace Velkor {
namespace KQCommon {

namespace {
std::set<void*> g_playHandleSet;
Infra::CReadWriteMutex g_playHandleMutex;
}  // namespace

Infra::CReadWriteMutex& CPlayHandleSet::getMutex() { return g_playHandleMutex; }

void CPlayHandleSet::addPlayHandle(void* p) {
    Infra::CGuardWriting guard(g_playHandleMutex);
    g_playHandleSet.insert(p);
}

void CPlayHandleSet::removePlayHandle(void* p) {
    Infra::CGuardWriting guard(g_playHandleMutex);
    g_playHandleSet.erase(p);
}

bool CPlayHandleSet::containPlayHandle(void* p) { return g_playHandleSet.count(p) != 0; }

void CPlayHandleSet::cleanAllPlayHandle() {
    Infra::CGuardWriting guard(g_playHandleMutex);
    g_playHandleSet.clear();
}

void CPlayHandleSet::printSize() {
    Infra::CGuardReading guard(g_playHandleMutex);
    KQ_LOG(4, "Global", "player set size is:%d\n", static_cast<int>(g_playHandleSet.size()));
}

}  // namespace KQCommon
}  // namespace Velkor
