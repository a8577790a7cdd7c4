/*
 * Gives each reactor handler its id, its open or closed state and a count of the calls running in
 * it, and passes socket, timer and message requests on to CNetThread. The constructor registers
 * the object. Close works once: it flips the state, then has the reactor drop the handler's
 * registrations and queue its last call, handle_close. That call waits until the count is zero,
 * and only after Close may the object be destroyed.
 */
#include "DudEzevorovu/NetHandler.h"

#include <atomic>
#include <cassert>

#include "DudEzevorovu/NetThread.h"
#include "DudEzevorovu/Sock.h"
#include "DudEzevorovu/TsMemory.h"
#include "Infra/Mutex.h"

namespace Velkor {
namespace DudEzevorovu {

using Infra::CGuard;

namespace {
const uint16_t kOpen = 0x1219;
const uint16_t kClosed = 0x8012;
}  // namespace

struct CNetHandler::State {
    uint16_t state = kOpen;
    // A count, not a flag: a message and a socket event can be inside the same handler on two
    // threads.
    int16_t processing = 0;
    Infra::CMutex processing_lock;
    // 0 means that no receiver is set; the short forms of Notify and NotifyIO then do nothing.
    std::atomic<int64_t> default_receiver{0};
    int64_t id = 0;
    Infra::CMutex state_lock;
};

CNetHandler::CNetHandler() : m_state(new State) { m_state->id = CNetThread::OpenObject(this); }

CNetHandler::~CNetHandler() {
    assert(m_state->state == kClosed && "a handler is destroyed only after Close");
    delete m_state;
}

// The reactor reads a negative result as an end: a timer is removed, while a socket loses its
// time-out but stays watched. The results of handle_close and handle_message are ignored.
int32_t CNetHandler::handle_input(int) { return -1; }
int32_t CNetHandler::handle_output(int) { return -1; }
int32_t CNetHandler::handle_exception(int) { return -1; }
int32_t CNetHandler::handle_input_timeout(int) { return -1; }
int32_t CNetHandler::handle_output_timeout(int) { return -1; }
int32_t CNetHandler::handle_exception_timeout(int) { return -1; }
int64_t CNetHandler::handle_timeout(int64_t) { return -1; }
int32_t CNetHandler::handle_close(CNetHandler*) { return -1; }
int32_t CNetHandler::handle_message(int64_t, uint32_t, int64_t) { return -1; }

void CNetHandler::Close() {
    {
        CGuard guard(m_state->state_lock);
        if (m_state->state != kOpen) return;
        // Set before the reactor clears the handler's registrations, so that later calls of
        // RegisterSock and SetTimer are refused and cannot add one behind its back.
        m_state->state = kClosed;
    }
    CNetThread::CloseObject(this);
}

bool CNetHandler::IsClosed() {
    CGuard guard(m_state->state_lock);
    return m_state->state != kOpen;
}

int32_t CNetHandler::RegisterSock(CSock& sock, uint32_t mask, int32_t timeout_us) {
    // Held across the reactor call: Close either waits for this registration and then clears it,
    // or comes first and makes it fail. SetTimer does the same.
    CGuard guard(m_state->state_lock);
    if (m_state->state != kOpen || sock.GetHandle() < 0) return -1;
    return CNetThread::RegisterSock(this, sock, mask, timeout_us);
}

int32_t CNetHandler::UnregisterSock(CSock& sock, uint32_t mask) { return CNetThread::UnregisterSock(sock, mask); }

int32_t CNetHandler::RemoveSock(CSock& sock) { return CNetThread::RemoveSock(this, sock); }

int64_t CNetHandler::SetTimer(int64_t period_us) {
    CGuard guard(m_state->state_lock);
    if (m_state->state != kOpen) return -1;
    return CNetThread::SetTimer(this, period_us);
}

int64_t CNetHandler::DestroyTimer(int64_t id) { return CNetThread::DestroyTimer(this, id); }

void CNetHandler::Notify(int64_t to_id, uint32_t msg, int64_t param) { CNetThread::Notify(m_state->id, to_id, msg, param); }

void CNetHandler::Notify(uint32_t msg, int64_t param) {
    // Loaded once, so the value tested is the value used even if SetDefaultRcer runs meanwhile.
    int64_t to = m_state->default_receiver;
    if (to != 0) CNetThread::Notify(m_state->id, to, msg, param);
}

void CNetHandler::NotifyIO(int64_t to_id, uint32_t msg, int64_t param) {
    CNetThread::NotifyIO(m_state->id, to_id, msg, param);
}

void CNetHandler::NotifyIO(uint32_t msg, int64_t param) {
    int64_t to = m_state->default_receiver;
    if (to != 0) CNetThread::NotifyIO(m_state->id, to, msg, param);
}

void CNetHandler::SetDefaultRcer(int64_t id) { m_state->default_receiver = id; }
int64_t CNetHandler::GetID() const { return m_state->id; }

void* CNetHandler::TsMalloc(uint32_t size) { return CTsMemory::TsMalloc(size); }
void CNetHandler::TsFree(void* p) { CTsMemory::TsFree(p); }
void* CNetHandler::Malloc(uint32_t size) { return CTsMemory::Malloc(size); }
void CNetHandler::Free(void* p) { CTsMemory::Free(p); }

bool CNetHandler::IsProcessing() {
    CGuard guard(m_state->processing_lock);
    return m_state->processing != 0;
}

// Each true needs one matching false; a missing one would hold back the handler's last call for
// good.
void CNetHandler::SetProcessState(bool processing) {
    CGuard guard(m_state->processing_lock);
    m_state->processing = static_cast<int16_t>(m_state->processing + (processing ? 1 : -1));
}

}  // namespace DudEzevorovu
}  // namespace Velkor
