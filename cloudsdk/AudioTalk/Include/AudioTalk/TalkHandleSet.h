#pragma once
// The process-wide set of live talkers. Every callback from an engine
// thread holds the set's lock while it runs and touches its talker only
// when the talker is in the set; a talker leaves the set before it closes
// anything, so its removal waits for a running callback.
namespace Velkor {
namespace Infra {
class CRecursiveMutex;
}
namespace KQCommon {

class CTalkHandleSet {
public:
    static Infra::CRecursiveMutex* getMutex();
    static void addTalkHandle(void* talker);
    static void removeTalkHandle(void* talker);
    // The caller holds getMutex().
    static bool containTalkHandle(void* talker);
    static void cleanAllTalkHandle();
    static void printSize();
};

}  // namespace KQCommon
}  // namespace Velkor
