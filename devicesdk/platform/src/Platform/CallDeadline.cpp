#include "Platform/CallDeadline.h"

namespace {

thread_local bool t_hasDeadline = false;
thread_local std::chrono::steady_clock::time_point t_deadline;

} // namespace

CCallDeadline::CCallDeadline(int waitMs) : m_hadDeadline(t_hasDeadline), m_previous(t_deadline)
{
    if (waitMs <= 0) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    if (!t_hasDeadline || deadline < t_deadline) t_deadline = deadline;
    t_hasDeadline = true;
}

CCallDeadline::~CCallDeadline()
{
    t_hasDeadline = m_hadDeadline;
    t_deadline = m_previous;
}

unsigned int CCallDeadline::Clamp(unsigned int timeoutMs)
{
    if (!t_hasDeadline) return timeoutMs;
    // Rounded up: a wait cut short by the deadline ends at or after it, so
    // that Passed() then holds and the caller knows the wait was the whole one.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(t_deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) return 0;
    return static_cast<unsigned long long>(left) < timeoutMs ? static_cast<unsigned int>(left) : timeoutMs;
}

bool CCallDeadline::Passed()
{
    return t_hasDeadline && std::chrono::steady_clock::now() >= t_deadline;
}
