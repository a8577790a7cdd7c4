#pragma once
// Talk-back over one TCP connection: the client sends a fixed HTTP-style
// request, the server answers with a fixed reply, and from then on both
// sides exchange audio as '$', channel, 32-bit big-endian length, data.

#include "StrovinExport.h"
#include "Component/ComponentHelper.h"
#include "DudEzevorovu/NetHandler.h"
#include "DudEzevorovu/Sock.h"
#include "Infra/Function.h"
#include "StreamRuv/MediaFrame.h"
#include "StreamRuv/StreamSeparator.h"

#include <mutex>
#include <string>

namespace Velkor {
namespace StreamRuv {
class CTransportChannelInterleave;
}
namespace StreamApp {

// Cuts the received talk-back bytes into heads (channel -1, holding the
// canonical text of their kind) and audio frames (their channel).
class CHttpTalkbackStreamSeparator : public StreamRuv::IStreamSeparator {
public:
    static const char* const kRequest;

    int separate(unsigned int len) override;

    // The server's reply: a complete head naming the talk server.
    static bool parseResponse(const std::string& text);
    // A request or a reply; isRequest tells which.
    static bool parse(const std::string& text, bool& isRequest);
};

class ITalkback : public Component::IUnknown {
public:
    typedef Infra::TFunction1<void, const StreamRuv::CMediaFrame&> FrameProc;

    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "Talkback"; }
        virtual ITalkback* create() = 0;
    };

    virtual bool close() = 0;
    virtual bool start(const char* address, int port, int mode) = 0;
    virtual bool attach(FrameProc proc) = 0;
    virtual bool put(const unsigned char* data, int length) = 0;
    // Not offered: last error 0x10030010, false.
    virtual bool reserved1();
    virtual bool reserved2();
    virtual bool reserved3();
    virtual bool reserved4();
};

// The client side. Audio arrives through the frame callback as type 'A';
// a failed or lost connection arrives as one empty frame.
class CHttpTalkbackClientSession : public ITalkback, public DudEzevorovu::CNetHandler {
public:
    class CFactory : public ITalkback::IFactory {
    public:
        ~CFactory() override { unregisterFactory(iid()); }
        const char* clsid() override { return "Local"; }
        ITalkback* create() override { return new CHttpTalkbackClientSession; }
    };

    // Closes the handler; the reactor deletes the session.
    void destroy() override;
    Infra::CVersion getVersion() override;

    bool close() override;
    bool start(const char* address, int port, int mode) override;
    bool attach(FrameProc proc) override;
    // Sends one audio frame once the server has answered.
    bool put(const unsigned char* data, int length) override;

    int32_t handle_output(int fd) override;
    int32_t handle_output_timeout(int fd) override;
    int32_t handle_exception(int fd) override;
    int32_t handle_close(DudEzevorovu::CNetHandler* self) override;

private:
    CHttpTalkbackClientSession() = default;
    ~CHttpTalkbackClientSession() override;

    int open_channel();
    // The connection did not come about: the socket goes, the owner is told.
    void give_up();
    void on_command(const StreamRuv::CMediaFrame& frame);
    void on_media(int channel, const StreamRuv::CMediaFrame& frame);
    void on_exception(int error);
    void deliver(const StreamRuv::CMediaFrame& frame);

    DudEzevorovu::CSockStream m_sock;
    StreamRuv::CTransportChannelInterleave* m_channel = nullptr;
    std::mutex m_mutex;                 // the started flag and the channel
    bool m_started = false;
    std::recursive_mutex m_procMutex;  // held while the frame callback runs
    FrameProc m_frameProc;
};

STROVIN_API void initStreamAppHttpTalkClientComponent();

} // namespace StreamApp
} // namespace Velkor
