// Bytes of a console client through the session's input: telnet commands,
// escape sequences, line editing, command lines and "bye". A daemon stands
// behind the session, so command lines run: its box holds the framework's
// own commands and help, which set trace levels and print. Commands that
// could end the process or touch files are never in that box, whatever else
// registers with the console. The session's connection is one end of a
// socket pair whose other end nobody reads; the console itself runs on
// loopback, so help and the version print through it.
#include "QuietLog.h"
#include "DudEzevorovu/MediaStreamReceiver.h"
#include "DudEzevorovu/MediaStreamSender.h"
#include "DudEzevorovu/NetThread.h"
#include "DudEzevorovu/R3Daemon.h"
#include "DudEzevorovu/StreamSender.h"

#include <cstddef>
#include <cstdint>

#include <sys/socket.h>
#include <unistd.h>

namespace Velkor {
namespace DudEzevorovu {

struct TelnetSessionFuzzAccess {
    static CR3Daemon& daemon() {
        static CR3Daemon* made = [] {
            static TFuncBox box;
            const TFuncBox::Entry allowed[] = {
                {&CMediaRecvManager::_r3_cmd_receiver, "mediastreamreceiver", ""},
                {&CMediaBuffer::_r3_cmd_version, "netframeworkversion", ""},
                {&CMediaBuffer::_r3_cmd_print, "MediaBufferPrt", ""},
                {&CNetThread::_r3_cmd_threadpool, "threadpool", ""},
                {&CStreamSender::_r3_cmd_streamsender, "streamsender", ""},
                {&r3help, "help", ""},
            };
            for (const TFuncBox::Entry& entry : allowed)
                box.Register(reinterpret_cast<void*>(entry.function), entry.name, entry.help);
            auto* daemon = new CR3Daemon;  // never closed: it outlives every session
            daemon->SetBox(&box);
            return daemon;
        }();
        return *made;
    }

    static void run(const char* data, size_t size) {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) return;
        auto* conn = new CSockStream;
        conn->Attach(ends[0]);
        auto* session = new CR3TelnetSession;
        session->Init(conn, &daemon());
        // In two reads, as a connection may split them.
        const size_t half = size / 2;
        session->process_data(data, int(half));
        session->process_data(data + half, int(size - half));
        session->Uninit();  // closes and frees the connection; nothing is sent after it
        session->Close();   // the reactor deletes it
        close(ends[1]);
    }
};

}  // namespace DudEzevorovu
}  // namespace Velkor

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Velkor::DudEzevorovu;
    // A handler is made only once the reactor pool runs.
    static const bool started = [] {
        CNetThread::CreateThreadPool(1, false);
        return R3ServerStart(0, "fuzz", false) == 0;
    }();
    (void)started;
    TelnetSessionFuzzAccess::run(reinterpret_cast<const char*>(data), size);
    return 0;
}
