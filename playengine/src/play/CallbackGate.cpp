#include "play/CallbackGate.h"

namespace qxplay {

namespace {
// The passes held on this thread, innermost first.
thread_local const CCallbackGate::Pass* t_innermostPass = nullptr;
thread_local const CCallbackGate* t_stopDelivery = nullptr;
}  // namespace

CCallbackGate::Pass::Pass(CCallbackGate& gate, Stage stage, unsigned int play, bool detached)
    : m_gate(gate), m_outer(t_innermostPass), m_detached(detached)
{
    std::lock_guard<std::mutex> guard(gate.m_lock);
    if (!gate.MayEnter(stage, play)) return;
    m_entered = true;
    if (detached) ++gate.m_detached;
    else ++gate.m_attached;
    t_innermostPass = this;
}

CCallbackGate::Pass::~Pass()
{
    if (!m_entered) return;
    t_innermostPass = m_outer;
    std::lock_guard<std::mutex> guard(m_gate.m_lock);
    if (m_detached) --m_gate.m_detached;
    else --m_gate.m_attached;
    m_gate.m_left.notify_all();
}

CCallbackGate::StopDelivery::StopDelivery() : m_previous(t_stopDelivery) {}

void CCallbackGate::StopDelivery::Deliver(CCallbackGate& gate) { t_stopDelivery = &gate; }

CCallbackGate::StopDelivery::~StopDelivery() { t_stopDelivery = m_previous; }

bool CCallbackGate::MayEnter(Stage stage, unsigned int play) const
{
    if (!m_portOpen) return false;
    if (stage == STAGE_FILE) return true;
    if (play != 0 && play != m_play) return false;
    return m_playOpen || t_stopDelivery == this;
}

unsigned int CCallbackGate::OpenPlay()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (++m_play == 0) m_play = 1;
    m_playOpen = true;
    m_portOpen = true;
    return m_play;
}

void CCallbackGate::ClosePlay()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_playOpen = false;
}

void CCallbackGate::ClosePort()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_playOpen = false;
    m_portOpen = false;
}

unsigned int CCallbackGate::CurrentPlay()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_play;
}

int CCallbackGate::Attached()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_attached;
}

int CCallbackGate::AttachedElsewhere()
{
    int own = 0;
    for (const Pass* p = t_innermostPass; p; p = p->m_outer)
        if (&p->m_gate == this && !p->m_detached) ++own;
    std::lock_guard<std::mutex> guard(m_lock);
    return m_attached - own;
}

void CCallbackGate::WaitDetached()
{
    int own = 0;
    for (const Pass* p = t_innermostPass; p; p = p->m_outer)
        if (&p->m_gate == this && p->m_detached) ++own;
    std::unique_lock<std::mutex> guard(m_lock);
    m_left.wait(guard, [&] { return m_detached <= own; });
}

bool InsideEngineCallback() { return t_innermostPass != nullptr; }

}  // namespace qxplay
