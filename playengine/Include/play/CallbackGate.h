#pragma once
// The door every callback of one port goes through: a stop shuts the play's
// callbacks out and a close all of them, at once and without waiting for a
// callback that runs; the door counts the callbacks inside, so that a call
// made from a callback can tell whether a port it stops or closes still has
// one running, and marks the thread as inside a callback of the port.
#include <condition_variable>
#include <memory>
#include <mutex>

#include "play/EngineThread.h"

namespace qxplay {

class CCallbackGate {
public:
    // Play callbacks (decoding, display, sound, drawing, data, file end)
    // belong to one play, from a start to its stop; file callbacks (index,
    // file times, recording) to the open port.
    enum Stage { STAGE_PLAY, STAGE_FILE };

    // Held around one dispatch: false when the callback must not be made.
    class Pass {
    public:
        // play: the play the callback belongs to (0: the current one).
        // detached: the callback runs on a thread nothing of the port waits
        // for (the file-end thread).
        Pass(CCallbackGate& gate, Stage stage, unsigned int play = 0, bool detached = false);
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        explicit operator bool() const { return m_entered; }

    private:
        friend class CCallbackGate;
        CCallbackGate& m_gate;
        EngineThreadScope m_engine;
        const Pass* m_outer;
        bool m_entered = false;
        bool m_detached;
    };

    // While it lives, this thread's play callbacks of the gate pass a shut
    // play: the callbacks a stop owes, made before the stop returns.
    class StopDelivery {
    public:
        StopDelivery();
        ~StopDelivery();
        void Deliver(CCallbackGate& gate);
        StopDelivery(const StopDelivery&) = delete;
        StopDelivery& operator=(const StopDelivery&) = delete;

    private:
        const CCallbackGate* m_previous;
    };

    // A play starts: its callbacks may begin. Answers the play's number.
    unsigned int OpenPlay();
    // No play callback begins from now on; nor any at all.
    void ClosePlay();
    void ClosePort();
    unsigned int CurrentPlay();
    // Callbacks of the port running now on any thread (this one too), those
    // of the file-end thread aside.
    int Attached();
    // Those running on other threads than this one.
    int AttachedElsewhere();
    // Waits until no file-end callback of the port runs on another thread.
    void WaitDetached();

private:
    bool MayEnter(Stage stage, unsigned int play) const;
    std::mutex m_lock;
    std::condition_variable m_left;
    bool m_playOpen = true;
    bool m_portOpen = true;
    unsigned int m_play = 1;
    int m_attached = 0;
    int m_detached = 0;
};

// Whether this thread is inside a callback of the engine now, of any port.
bool InsideEngineCallback();

}  // namespace qxplay
