// Bytes of a console client through the session's input: telnet commands,
// escape sequences, line editing, command lines (parsed, then not found: the
// session has no console behind it) and "bye". The session has no
// connection, so what it would send is dropped.
#include "DudEzevorovu/NetThread.h"
#include "DudEzevorovu/R3Daemon.h"

#include <cstddef>
#include <cstdint>

namespace Velkor {
namespace DudEzevorovu {

struct TelnetSessionFuzzAccess {
    static void run(const char* data, size_t size) {
        auto* session = new CR3TelnetSession;
        // In two reads, as a connection may split them.
        const size_t half = size / 2;
        session->process_data(data, int(half));
        session->process_data(data + half, int(size - half));
        session->Close();  // the reactor deletes it
    }
};

}  // namespace DudEzevorovu
}  // namespace Velkor

// A handler is made only once the reactor pool runs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Velkor::DudEzevorovu::CNetThread::CreateThreadPool(1, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Velkor::DudEzevorovu::TelnetSessionFuzzAccess::run(reinterpret_cast<const char*>(data), size);
    return 0;
}
