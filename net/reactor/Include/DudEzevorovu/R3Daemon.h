#pragma once
// A small telnet console for live diagnosis: named commands that any
// component registers, and trace lines printed to the connected client.
// It has no login, so it is off unless started and listens on the loopback
// address unless the listen address is changed before the start.

#include <cstdint>

#include "DudEzevorovu/NetHandler.h"
#include "StrovinExport.h"
#include "DudEzevorovu/Sock.h"

namespace Velkor {
namespace DudEzevorovu {

typedef int (*R3CmdProc)(int, int, int, int, int, int, int, int, int, int);

int32_t R3ServerStart(uint16_t port, const char* name, bool);
int32_t R3ServerExit();
int32_t R3Register(void* function, const char* name, const char* help);
void R3Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
int r3help(int, int, int, int, int, int, int, int, int, int);
// The address the console listens on ("127.0.0.1" by default); used by the next start.
void R3SetListenAddress(const char* ip);
// The port of the running console, 0 when none.
uint16_t R3GetPort();

struct TFuncBox {
    struct Entry {
        R3CmdProc function;
        const char* name;
        const char* help;
    };
    static const int kCapacity = 1024;
    int32_t count = 0;
    Entry entries[kCapacity] = {};
    int32_t Register(void* function, const char* name, const char* help);
    const Entry* Find(const char* name) const;
};

class CStreamSender;
class CR3TelnetSession;

class CR3Daemon : public CNetHandler {
public:
    CR3Daemon();
    int32_t Init(uint16_t port, const char* name);
    uint16_t GetPort() const { return m_port; }
    const char* GetName() const { return m_name; }
    int32_t Register(void* function, const char* name, const char* help);
    int32_t Print(const char* text);
    void SetBox(TFuncBox* box) { m_box = box; }
    TFuncBox* GetBox() const { return m_box; }
    int32_t handle_input(int fd) override;
    int32_t handle_close(CNetHandler* self) override;
    void Close() override;

private:
    ~CR3Daemon() override;
    CSockAcceptor m_acceptor;
    CR3TelnetSession* m_session = nullptr;
    uint16_t m_port = 0;
    char m_name[128] = {};
    TFuncBox* m_box = nullptr;
};

class CR3TelnetSession : public CNetHandler {
public:
    CR3TelnetSession();
    int32_t Init(CSockStream* conn, CR3Daemon* daemon);
    void Uninit();
    int32_t Print(const char* text);
    int32_t handle_input(int fd) override;
    int32_t handle_output(int fd) override;
    int32_t handle_message(int64_t from, uint32_t msg, int64_t param) override;
    int32_t handle_close(CNetHandler* self) override;

private:
    // The console fuzzer feeds `process_data` as the connection would.
    friend struct TelnetSessionFuzzAccess;

    ~CR3TelnetSession() override;
    int32_t send_str(const char* text);
    void send_prompt();
    void init_and_welcome();
    int parse_control_char(unsigned char c);
    void process_data(const char* data, int len);
    void lookup_and_run();

    struct State;
    State* m_tstate;
};

// Telnet command filter of one connection. feed gives the byte when it is data
// (as a signed 8-bit value), else 0; malformed counts broken command sequences.
struct TelnetFilter {
    bool seen_iac = false;
    int state = 0;  // 0 data, 1 expecting an option byte, 2 inside a subnegotiation
    int count_after_sb = 0;
    int malformed = 0;  // saturates
    int32_t feed(unsigned byte);
};

// The telnet filter over one process-wide state, for callers outside the console.
int32_t remove_iac(unsigned byte);
// Splits a command line into its name and ten integer arguments; false without a token.
bool parse_cmd(const char* line, char* name, unsigned nameSize, int args[10]);

}  // namespace DudEzevorovu
}  // namespace Velkor

extern "C" STROVIN_API int remove_iac(unsigned byte);
