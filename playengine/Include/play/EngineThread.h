#pragma once
// Marks the engine's own threads (frame thread, play timer workers, file-end
// thread) and the port whose work such a thread is doing. An exported call
// made from a callback on such a thread must not wait forever for a port that
// another thread is stopping or closing (that thread waits for this one).
// Whether a thread is inside a callback, and of which port, the callback
// gate tells (play/CallbackGate.h).
namespace qxplay {

bool IsEngineThread();
// The port whose work this thread is doing now, -1 when none.
int CurrentEnginePort();
bool IsTimerWorkerThread();

class EngineThreadScope {
public:
    explicit EngineThreadScope(bool timerWorker = false);
    ~EngineThreadScope();
    EngineThreadScope(const EngineThreadScope&) = delete;
    EngineThreadScope& operator=(const EngineThreadScope&) = delete;

private:
    bool m_timerWorker;
};

class EnginePortScope {
public:
    explicit EnginePortScope(int port);
    ~EnginePortScope();
    EnginePortScope(const EnginePortScope&) = delete;
    EnginePortScope& operator=(const EnginePortScope&) = delete;

private:
    int m_previous;
};

}  // namespace qxplay
