#pragma once
// A TCP stream behind a simulated link: at most a set number of bytes pass
// per one-second window, then sends report "would block" (0) until the next
// window. Without a real stream it only counts.

#include <sys/uio.h>

#include <cstdint>

#include "DudEzevorovu/Sock.h"

namespace Velkor {
namespace DudEzevorovu {

class CSimulatorStream : public CSock {
public:
    CSimulatorStream();
    ~CSimulatorStream() override;

    int SetRealSocket(CSockStream* real);
    // Megabits per second (1 megabit = 1,048,576 bits), in 32-bit arithmetic.
    int SetBandWidth(unsigned int mbps);
    int Send(const char* data, unsigned int len);
    int WriteV(const iovec* vec, int count);

    // Test seam: the millisecond clock the windows are measured on.
    typedef uint64_t (*ClockProc)();
    void SetClock(ClockProc clock);

private:
    struct Record;
    Record* m_record;
};

}  // namespace DudEzevorovu
}  // namespace Velkor
