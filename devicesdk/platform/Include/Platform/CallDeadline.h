// The whole wait of one operation: an operation given a wait by its caller
// may make several exchanges with a device (method lists, protocol probes,
// the request itself), each with a wait of its own; while a deadline is
// in force on a thread, every finite event wait of that thread ends by it,
// so the caller's wait bounds the operation as a whole.
#pragma once

#include <chrono>

class CCallDeadline {
public:
    // A wait of 0 or less sets no deadline. Nested deadlines keep the
    // earliest one.
    explicit CCallDeadline(int waitMs);
    ~CCallDeadline();
    CCallDeadline(const CCallDeadline&) = delete;
    CCallDeadline& operator=(const CCallDeadline&) = delete;

    // The part of `timeoutMs` left before the calling thread's deadline.
    static unsigned int Clamp(unsigned int timeoutMs);
    // True when a deadline is in force on the calling thread and has passed.
    static bool Passed();

private:
    bool m_hadDeadline;
    std::chrono::steady_clock::time_point m_previous;
};
