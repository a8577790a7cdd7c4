#pragma once
// The process-wide set of live talkers. Every callback from an engine
// thread takes a pass for its talker before it touches it and returns the
// pass when done; a talker leaves the set before it closes anything, and
// its removal waits until no pass for it is out. No lock of the set is held
// while a callback runs, so callbacks may call into the engines that called
// them without closing a lock cycle with those engines' own locks.
namespace Velkor {
namespace Infra {
class CRecursiveMutex;
}
namespace KQCommon {

class CTalkHandleSet {
public:
    // Guards membership; held only for a membership step.
    static Infra::CRecursiveMutex* getMutex();
    static void addTalkHandle(void* talker);
    // Removes the talker, then waits until no callback runs for it (a
    // callback on the calling thread itself excepted).
    static void removeTalkHandle(void* talker);
    // The caller holds getMutex().
    static bool containTalkHandle(void* talker);
    static void cleanAllTalkHandle();
    static void printSize();

    // A callback's pass: true, with the talker kept alive until
    // leaveCallback, when the talker is in the set.
    static bool enterCallback(void* talker);
    static void leaveCallback(void* talker);
    // Waits until no callback runs for the talker, this thread's excepted.
    static void waitForCallbacks(void* talker);
};

// A pass for the length of a scope.
class CTalkerCallbackPass {
public:
    explicit CTalkerCallbackPass(void* talker)
        : m_talker(talker), m_entered(talker != nullptr && CTalkHandleSet::enterCallback(talker))
    {
    }
    ~CTalkerCallbackPass()
    {
        if (m_entered)
            CTalkHandleSet::leaveCallback(m_talker);
    }
    CTalkerCallbackPass(const CTalkerCallbackPass&) = delete;
    CTalkerCallbackPass& operator=(const CTalkerCallbackPass&) = delete;
    explicit operator bool() const { return m_entered; }

private:
    void* m_talker;
    bool m_entered;
};

}  // namespace KQCommon
}  // namespace Velkor
