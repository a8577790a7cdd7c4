// A server session's request handling: any bytes a client may send, framed
// as the connection frames them, through admission, authentication and
// every method against a live source that answers at once.
#include "LeakCheckAtExit.h"
#include "QuietStreamLog.h"
#include "QuietLiveSource.h"
#include "RuvSessionBase.h"

#include "DudEzevorovu/NetThread.h"
#include "StreamApp/TransformatFactory.h"
#include "StreamRuv/StreamSeparator.h"
#include "StreamRuv/Transformat.h"

#include <cstdint>
#include <cstring>

using namespace Velkor;
using namespace Velkor::StreamApp;

namespace {

char* mapUrl(const char* url, char* out, int len)
{
    snprintf(out, size_t(len), "%s", url);
    return out;
}

class FuzzSession : public CRuvSessionBase {
public:
    int send_cmd(const char* text) override { return text != nullptr ? 0 : -1; }
    int update_transport(int) override { return 0; }
    void create_auth_module(const char*) override { m_auth_module = CAuthModule::create(0, 1); }
    // What the connection session does last: the media stops, so its source is released.
    void destroy_session() override
    {
        if (m_media_info.media_session != nullptr) {
            m_media_info.media_session->stopMedia(StreamRuv::MediaStopInfoRequest());
        }
    }
    void on_session_exit(bool exception) override
    {
        if (!exited) {
            exited = true;
            cleanup(exception);
        }
    }
    bool exited = false;
};

bool setUp()
{
    DudEzevorovu::CNetThread::CreateThreadPool(2, false);
    StreamRuv::initStreamRuvParseCreaterComponent();
    SessionConfig cfg;
    cfg.rtspAuthType = RtspAuthNone;
    cfg.urlMapProc = UrlMapProc(&mapUrl);
    cfg.liveSourceCreateProc = StreamRuv::LiveSourceCreateProc(&FuzzSources::makeQuietSource);
    CRuvSessionBase::setSessionConfig(cfg);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::LeakCheckAtExitOnly(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = setUp();
    (void)ready;
    StreamRuv::CRtspSeparator separator;
    int room = 0;
    unsigned char* buffer = separator.getBuffer(room);
    if (buffer == nullptr || size > size_t(room)) {
        return 0;
    }
    memcpy(buffer, data, size);
    FuzzSession* session = new FuzzSession();
    for (int found = separator.separate(unsigned(size)); found > 0 && !session->exited; found = separator.separate(0)) {
        int count = 0;
        StreamRuv::IStreamSeparator::FrameEntry* entries = separator.getFrames(count);
        for (int i = 0; i < count && !session->exited; ++i) {
            if (entries[i].channel == -1) {
                session->parse_rtsp(entries[i].frame);
            }
        }
    }
    // A session ends before it is freed, as the session manager sees to.
    session->on_session_exit(false);
    delete session;
    return 0;
}
