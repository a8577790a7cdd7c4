#include "DudEzevorovu/R3Daemon.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DudEzevorovu/MediaStreamSender.h"
#include "DudEzevorovu/MediaStreamReceiver.h"
#include "DudEzevorovu/NetThread.h"
#include "DudEzevorovu/SockAddr.h"
#include "DudEzevorovu/StreamSender.h"
#include "Infra/Mutex.h"
#include "NetLog.h"

namespace Velkor {
namespace DudEzevorovu {

using Infra::CGuard;
using Infra::CMutex;

namespace {
// Pool threads may still trace to the console while the process exits: the
// lock lives as long as the process, never destroyed with the statics.
CMutex& consoleMutex() {
    static CMutex* const m = new CMutex;
    return *m;
}
CR3Daemon* g_daemon = nullptr;
TFuncBox* g_box = nullptr;
std::string g_listen = "127.0.0.1";

const int kReceiveBuffer = 1024;
const int kMaxLine = 255;

// The framework's own commands, registered when the library is loaded.
struct FrameworkCommands {
    FrameworkCommands() {
        R3Register(reinterpret_cast<void*>(&CMediaRecvManager::_r3_cmd_receiver), "mediastreamreceiver",
                   "\xb5\xf7\xd5\xfbmediastreamreceiver \xb4\xf2\xd3\xa1\xbc\xb6\xb1\xf0(mediastreamreceiver 0-\xb9\xd8\xb1\xd5\xa3\xac"
                   "mediastreamreceiver 1-\xb4\xf2\xd3\xa1)");
        R3Register(reinterpret_cast<void*>(&CMediaBuffer::_r3_cmd_version), "netframeworkversion",
                   "\xcf\xd4\xca\xbe" "DudEzevorovu\xb0\xe6\xb1\xbe\xbc\xb0\xb1\xe0\xd2\xeb\xca\xb1\xbc\xe4");
        R3Register(reinterpret_cast<void*>(&CMediaBuffer::_r3_cmd_print), "MediaBufferPrt",
                   "\xb5\xf7\xd5\xfbMediaBuffer\xb4\xf2\xd3\xa1\xbc\xb6\xb1\xf0(0-\xb9\xd8\xb1\xd5\xa3\xac" "1-\xb4\xf2\xd3\xa1\xbb\xba\xb4\xe6\xc1\xbf)");
        R3Register(reinterpret_cast<void*>(&CNetThread::_r3_cmd_threadpool), "threadpool",
                   "\xb5\xf7\xd5\xfbThread\xb4\xf2\xd3\xa1\xbc\xb6\xb1\xf0(threadpool 0-\xb9\xd8\xb1\xd5\xa3\xac"
                   "threadpool 1-\xb4\xf2\xd3\xa1)");
        R3Register(reinterpret_cast<void*>(&CStreamSender::_r3_cmd_streamsender), "streamsender",
                   "\xb5\xf7\xd5\xfbstreamsender \xb4\xf2\xd3\xa1\xbc\xb6\xb1\xf0(streamsender 0-\xb9\xd8\xb1\xd5\xa3\xac"
                   "streamsender 1-\xb4\xf2\xd3\xa1)");
    }
};
FrameworkCommands g_frameworkCommands;

// The filter state behind the exported remove_iac, for callers outside the console.
CMutex g_sharedFilterLock;
TelnetFilter g_sharedFilter;

// Set while this thread holds a console session's output lock. Trace lines
// raised on that path (the console's own stream sender tracing its sends)
// are dropped: printing them would take the same lock again and would feed
// themselves.
thread_local bool t_inConsoleOutput = false;

class OutputLock {
public:
    explicit OutputLock(CMutex& lock) : m_guard(lock), m_outer(t_inConsoleOutput) { t_inConsoleOutput = true; }
    ~OutputLock() { t_inConsoleOutput = m_outer; }
    OutputLock(const OutputLock&) = delete;
    OutputLock& operator=(const OutputLock&) = delete;

private:
    CGuard m_guard;
    bool m_outer;
};
}  // namespace

// ---- command box ----

int32_t TFuncBox::Register(void* function, const char* name, const char* help) {
    if (function == nullptr || name == nullptr) return -1;
    if (count >= kCapacity) {
        NET_OBJ_LOG(2, "CR3Daemon::Register func box full!\n");
        return -1;
    }
    if (Find(name) != nullptr) {
        NET_OBJ_LOG(2, "TFuncBox::Register already exist!\n");
        return -1;
    }
    entries[count++] = Entry{reinterpret_cast<R3CmdProc>(function), name, help ? help : ""};
    return 0;
}

const TFuncBox::Entry* TFuncBox::Find(const char* name) const {
    for (int i = 0; i < count; ++i)
        if (std::strcmp(entries[i].name, name) == 0) return &entries[i];
    return nullptr;
}

// ---- plain functions ----

void R3SetListenAddress(const char* ip) {
    CGuard guard(consoleMutex());
    g_listen = ip ? ip : "127.0.0.1";
}

uint16_t R3GetPort() {
    CGuard guard(consoleMutex());
    return g_daemon ? g_daemon->GetPort() : 0;
}

int32_t R3ServerStart(uint16_t port, const char* name, bool) {
    CR3Daemon* failed = nullptr;
    {
        CGuard guard(consoleMutex());
        if (g_daemon != nullptr) return 0;
        g_daemon = new CR3Daemon;
        if (g_box == nullptr) g_box = new TFuncBox;
        g_daemon->SetBox(g_box);
        if (g_daemon->Init(port, name) == 0) {
            g_box->Register(reinterpret_cast<void*>(&r3help), "help", "\xcf\xd4\xca\xbe\xb1\xbe\xb0\xef\xd6\xfa\xd0\xc5\xcf\xa2");
            return 0;
        }
        // Nothing listens: forget the daemon, so that the next start tries again
        // instead of reporting success with no console.
        failed = g_daemon;
        g_daemon = nullptr;
    }
    failed->Close();  // outside the console lock, as in R3ServerExit: closing may print traces
    return -1;
}

int32_t R3ServerExit() {
    CR3Daemon* daemon;
    TFuncBox* box;
    {
        CGuard guard(consoleMutex());
        daemon = g_daemon;
        box = g_box;
        g_daemon = nullptr;
        g_box = nullptr;
    }
    if (daemon) daemon->Close();
    delete box;
    return 0;
}

int32_t R3Register(void* function, const char* name, const char* help) {
    CGuard guard(consoleMutex());
    if (g_box == nullptr) g_box = new TFuncBox;
    return g_box->Register(function, name, help);
}

void R3Printf(const char* format, ...) {
    if (t_inConsoleOutput) return;
    CGuard guard(consoleMutex());
    if (g_daemon == nullptr || format == nullptr) return;
    char text[4096];
    va_list ap;
    va_start(ap, format);
    int n = std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    if (n < 1 || n > 4095) return;
    g_daemon->Print(text);
}

int r3help(int, int, int, int, int, int, int, int, int, int) {
    // Called from a console command: the console mutex is not held here.
    TFuncBox* box;
    {
        CGuard guard(consoleMutex());
        if (g_daemon == nullptr) return 0;
        box = g_box;
    }
    R3Printf("********************** R3 HELP **********************\n");
    for (int i = 0; box && i < box->count; ++i) R3Printf(" [%s]\t %s\n", box->entries[i].name, box->entries[i].help);
    R3Printf("*****************************************************\n");
    return 0;
}

int32_t TelnetFilter::feed(unsigned byte) {
    byte &= 0xFF;
    if (!seen_iac && byte == 255) {
        seen_iac = true;
        return 0;
    }
    if (seen_iac) {
        seen_iac = false;
        bool wellFormed = true;
        if (byte >= 251 && byte <= 254) {  // WILL, WONT, DO, DONT
            wellFormed = state == 0;
            state = 1;
        } else if (byte == 240) {  // SE
            wellFormed = state == 2;
            state = 0;
        } else if (byte == 250) {  // SB
            wellFormed = state == 0;
            state = 2;
            count_after_sb = 0;
        } else if (byte >= 241 && byte <= 249 && state == 0) {
            state = 0;
        } else {
            wellFormed = false;
            state = 0;
        }
        if (!wellFormed && malformed < 1000000) ++malformed;  // counted, not without bound
        return 0;
    }
    if (state == 1) {
        state = 0;
        return 0;
    }
    if (state == 2) {
        if (++count_after_sb >= 100) state = 0;
        return 0;
    }
    return static_cast<int8_t>(byte);
}

int32_t remove_iac(unsigned byte) {
    CGuard guard(g_sharedFilterLock);
    return g_sharedFilter.feed(byte);
}

bool parse_cmd(const char* line, char* name, unsigned nameSize, int args[10]) {
    for (int i = 0; i < 10; ++i) args[i] = 0;
    auto isTok = [](unsigned char c) { return c >= 33 && c <= 126; };
    const unsigned char* p = reinterpret_cast<const unsigned char*>(line);
    while (*p && !isTok(*p)) ++p;
    if (!*p) return false;
    const unsigned char* start = p;
    while (*p && isTok(*p)) ++p;
    size_t n = static_cast<size_t>(p - start);
    if (n >= nameSize) n = nameSize - 1;
    std::memcpy(name, start, n);
    name[n] = '\0';
    for (int i = 0; i < 10; ++i) {
        while (*p && !isTok(*p)) ++p;
        if (!*p) break;
        start = p;
        while (*p && isTok(*p)) ++p;
        std::string tok(reinterpret_cast<const char*>(start), static_cast<size_t>(p - start));
        size_t digits = tok[0] == '-' ? 1 : 0;
        bool numeric = tok.size() > digits && tok.find_first_not_of("0123456789", digits) == std::string::npos;
        args[i] = numeric ? static_cast<int>(std::strtol(tok.c_str(), nullptr, 10)) : static_cast<int>(0xBCBCBCBCu);
    }
    return true;
}

// ---- daemon ----

CR3Daemon::CR3Daemon() { std::strcpy(m_name, "R3"); }
CR3Daemon::~CR3Daemon() = default;

int32_t CR3Daemon::Init(uint16_t port, const char* name) {
    m_session = new CR3TelnetSession;
    std::string listen;
    {
        listen = g_listen;  // read under the console mutex held by R3ServerStart
    }
    for (uint32_t p = port; p <= 65535u && p <= static_cast<uint32_t>(port) + 100; ++p) {
        CSockAddrIPv4 local(listen.c_str(), static_cast<unsigned short>(p));
        if (m_acceptor.Open(local) == 0) {
            NET_LOG(4, "[%s:%d] tid:%d, R3Server Start @port[%d]\n", __FILE__, __LINE__, netThreadId(), static_cast<int>(p));
            m_port = static_cast<uint16_t>(p);
            if (name != nullptr) {
                std::strncpy(m_name, name, 64);
                m_name[64] = '\0';
            }
            RegisterSock(m_acceptor, NET_READ_MASK, 0);
            return 0;
        }
    }
    NET_OBJ_LOG(2, "CR3Daemon::Create new open_port fail!\n");
    return -1;
}

int32_t CR3Daemon::Register(void* function, const char* name, const char* help) {
    return m_box ? m_box->Register(function, name, help) : -1;
}

int32_t CR3Daemon::Print(const char* text) { return m_session ? m_session->Print(text) : 0; }

int32_t CR3Daemon::handle_input(int) {
    CSockStream* conn = m_acceptor.Accept(static_cast<CSockAddr*>(nullptr));
    if (conn != nullptr) {
        NET_LOG(6, "R3Server come new connect.\n");
        m_session->Uninit();
        m_session->Init(conn, this);
    }
    return 0;
}

void CR3Daemon::Close() {
    if (m_acceptor.GetHandle() >= 0) {
        RemoveSock(m_acceptor);
        m_acceptor.Close();
    }
    if (m_session) {
        m_session->Uninit();
        m_session->Close();
        m_session = nullptr;
    }
    CNetHandler::Close();
}

int32_t CR3Daemon::handle_close(CNetHandler*) {
    delete this;
    return -1;
}

// ---- telnet session ----

struct CR3TelnetSession::State {
    CMutex lock;
    CSockStream* conn = nullptr;
    CStreamSender* sender = nullptr;
    CR3Daemon* daemon = nullptr;
    char recv_buf[kReceiveBuffer] = {};
    int recv_count = 0;
    int esc_flag = 0;
    int esc_count = 0;
    char line[kMaxLine + 1] = {};
    int line_len = 0;
    TelnetFilter filter;  // per connection: one client's half sequence must not eat the next one's bytes
};

CR3TelnetSession::CR3TelnetSession() : m_tstate(new State) {}
CR3TelnetSession::~CR3TelnetSession() { delete m_tstate; }

int32_t CR3TelnetSession::Init(CSockStream* conn, CR3Daemon* daemon) {
    State& s = *m_tstate;
    {
        OutputLock guard(s.lock);
        s.conn = conn;
        s.daemon = daemon;
        s.recv_count = s.esc_flag = s.esc_count = s.line_len = 0;
        s.line[0] = '\0';
        s.filter = TelnetFilter();
        conn->SetSockSendBuf(204800);
        s.sender = CStreamSender::Create();
        s.sender->WaitException(static_cast<long>(GetID()));
        s.sender->Attach(this, conn);
        RegisterSock(*conn, NET_READ_MASK, 0);
    }
    init_and_welcome();
    return 0;
}

void CR3TelnetSession::Uninit() {
    State& s = *m_tstate;
    OutputLock guard(s.lock);
    if (s.sender) {
        s.sender->Detach();
        s.sender->Clear();
        s.sender->Close();
        s.sender = nullptr;
    }
    if (s.conn) {
        RemoveSock(*s.conn);
        s.conn->Close();
        delete s.conn;
        s.conn = nullptr;
    }
    s.daemon = nullptr;
}

int32_t CR3TelnetSession::Print(const char* text) { return send_str(text); }

int32_t CR3TelnetSession::send_str(const char* text) {
    State& s = *m_tstate;
    std::string piece;
    auto flush = [&]() -> bool {
        if (piece.empty()) return true;
        OutputLock guard(s.lock);
        bool ok = s.sender != nullptr && s.sender->Put(piece.data(), static_cast<unsigned>(piece.size())) == 0;
        piece.clear();
        return ok;
    };
    for (const char* p = text; *p; ++p) {
        if (*p == '\r' || *p == '\n') {
            if (*p == '\r' && p[1] == '\n') ++p;  // a CR LF pair is one line end
            piece += "\r\n";
        } else {
            piece += *p;
        }
        if (piece.size() >= 4096 && !flush()) return -1;
    }
    return flush() ? 0 : -1;
}

void CR3TelnetSession::send_prompt() {
    std::string prompt = m_tstate->daemon ? m_tstate->daemon->GetName() : "R3";
    prompt += ">";
    send_str(prompt.c_str());
}

void CR3TelnetSession::init_and_welcome() {
    static const unsigned char commands[] = {255, 253, 1, 255, 253, 34, 255, 253, 33, 255, 251, 1, 255, 251, 3};
    {
        OutputLock guard(m_tstate->lock);
        if (m_tstate->sender) m_tstate->sender->Put(reinterpret_cast<const char*>(commands), sizeof commands);
    }
    std::string rule(64, '=');
    std::string title = std::string(13, ' ') + "Zerazaze Radaru Zariza";
    title.resize(64, ' ');
    send_str((rule + "\n" + title + "\n" + rule + "\n").c_str());
    send_prompt();
}

int CR3TelnetSession::parse_control_char(unsigned char c) {
    State& s = *m_tstate;
    if (s.esc_flag) {
        if (s.esc_count++ == 0) return 0;  // the character right after ESC
        if (c >= '0' && c <= '9') return 0;
        s.esc_flag = 0;
        return 0;
    }
    if (c == 27) {
        s.esc_flag = 1;
        s.esc_count = 0;
        return 0;
    }
    if (c == 8 || c == 13 || (c >= 32 && c <= 127)) return c;
    return 0;
}

void CR3TelnetSession::lookup_and_run() {
    State& s = *m_tstate;
    char name[256];
    int args[10];
    if (!parse_cmd(s.line, name, sizeof name, args)) return;
    R3CmdProc function = nullptr;
    {
        CGuard guard(consoleMutex());
        TFuncBox* box = s.daemon ? s.daemon->GetBox() : nullptr;
        if (const TFuncBox::Entry* e = box ? box->Find(name) : nullptr) function = e->function;
    }
    if (function == nullptr) {
        send_str(":: command not found\n");
        return;
    }
    function(args[0], args[1], args[2], args[3], args[4], args[5], args[6], args[7], args[8], args[9]);
}

void CR3TelnetSession::process_data(const char* data, int len) {
    State& s = *m_tstate;
    for (int i = 0; i < len; ++i) {
        const int malformedBefore = s.filter.malformed;
        int b = s.filter.feed(static_cast<unsigned char>(data[i]));
        if (malformedBefore == 0 && s.filter.malformed != 0)  // once per connection: a client cannot flood the log
            NET_OBJ_LOG(3, "malformed telnet command from the console client (not reported again on this connection)\n");
        if (b == 0) continue;
        int c = parse_control_char(static_cast<unsigned char>(b));
        if (c == 0) continue;
        if (c == 8 || c == 127) {
            if (s.line_len > 0) {
                send_str("\b \b");
                s.line[--s.line_len] = '\0';
            }
        } else if (c == 13) {
            send_str("\r\n");
            s.line[s.line_len] = '\0';
            if (std::strcmp(s.line, "bye") == 0) {
                Uninit();
                return;
            }
            if (s.line_len > 0) lookup_and_run();
            send_prompt();
            s.line_len = 0;
            s.line[0] = '\0';
        } else if (s.line_len < kMaxLine) {
            char echo[2] = {static_cast<char>(c), 0};
            send_str(echo);
            s.line[s.line_len++] = static_cast<char>(c);
            s.line[s.line_len] = '\0';
        }
    }
}

int32_t CR3TelnetSession::handle_input(int) {
    State& s = *m_tstate;
    char chunk[kReceiveBuffer];
    int n;
    {
        OutputLock guard(s.lock);
        if (s.conn == nullptr) return -1;
        n = s.conn->Recv(chunk, static_cast<unsigned>(kReceiveBuffer - s.recv_count));
    }
    if (n < 0) {
        Uninit();
        return -1;
    }
    if (n > 0) process_data(chunk, n);
    return 0;
}

int32_t CR3TelnetSession::handle_output(int fd) {
    OutputLock guard(m_tstate->lock);
    return m_tstate->sender ? m_tstate->sender->handle_output(fd) : 0;
}

int32_t CR3TelnetSession::handle_message(int64_t, uint32_t msg, int64_t) {
    if (msg == CStreamSender::MSG_SOCKET_FAILURE) Uninit();
    return 0;
}

int32_t CR3TelnetSession::handle_close(CNetHandler*) {
    delete this;
    return -1;
}

}  // namespace DudEzevorovu
}  // namespace Velkor

int remove_iac(unsigned byte) { return Velkor::DudEzevorovu::remove_iac(byte); }
