#include "DudEzevorovu/SimulatorStream.h"

#include "Infra/Time.h"
#include "SockIo.h"

namespace Velkor {
namespace DudEzevorovu {

struct CSimulatorStream::Record {
    uint32_t limit = 0;
    uint64_t sent = 0;
    int64_t window_start = 0;
    CSockStream* real = nullptr;
    ClockProc clock = nullptr;
    int64_t now() const {
        return static_cast<int64_t>(clock ? clock() : Infra::CTime::getCurrentMilliSecond());
    }
};

CSimulatorStream::CSimulatorStream() : CSock(-1, SOCK_TYPE_SIMULATOR), m_record(new Record) {
    m_record->window_start = m_record->now();
}

CSimulatorStream::~CSimulatorStream() {
    Detach();  // the descriptor belongs to the real stream
    delete m_record;
}

void CSimulatorStream::SetClock(ClockProc clock) {
    m_record->clock = clock;
    m_record->window_start = m_record->now();
}

int CSimulatorStream::SetRealSocket(CSockStream* real) {
    m_record->real = real;
    m_fd = real ? real->GetHandle() : -1;
    return m_fd;
}

int CSimulatorStream::SetBandWidth(unsigned int mbps) {
    m_record->limit = static_cast<uint32_t>(mbps * 1048576u) / 8u;
    return 0;
}

int CSimulatorStream::Send(const char* data, unsigned int len) {
    Record& r = *m_record;
    int64_t now = r.now();
    if (now - r.window_start > 1000) {
        r.window_start = now;
        r.sent = 0;
    }
    if (r.sent >= r.limit) return 0;
    uint64_t room = r.limit - r.sent;
    unsigned n = room < len ? static_cast<unsigned>(room) : len;
    int result = r.real ? r.real->Send(data, n) : static_cast<int>(n);
    if (result > 0) r.sent += static_cast<uint64_t>(result);
    return result;
}

int CSimulatorStream::WriteV(const iovec* vec, int count) { return writeEach(*this, vec, count); }

}  // namespace DudEzevorovu
}  // namespace Velkor
