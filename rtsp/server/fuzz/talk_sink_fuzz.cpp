// Back-channel frames of a protected stream as a client could send them,
// through the talk sink: the key look-up, the AES opening and the QXAV tail
// check before anything reaches the loudspeaker. Input: [mode byte][frame];
// mode bit 0 seals a QXAV frame under the stream's key first, so the opened
// frame's own fields are reached too.
#include "QuietStreamLog.h"
#include "QXEncryptHelper.h"

#include "Media/IAudioDec.h"
#include "StreamApp/RuvEncryptCreater.h"
#include "StreamApp/StreamSink.h"
#include "StreamRuv/AESEncrypt.h"
#include "StreamRuv/MediaFrame.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

using namespace Velkor;

const char kContent[] = "cam/realmonitor?channel=1&subtype=0&encrypt=1";
const unsigned char kKey[16] = {0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6,
                                0xab, 0xf7, 0x15, 0x88, 0x09, 0xcf, 0x4f, 0x3c};

// A loudspeaker that takes everything and plays nothing.
class QuietChannel : public Media::IAudioDecChannel {
public:
    bool start() override { return true; }
    void stop() override {}
    bool decode(const unsigned char*, int, int) override { return true; }
};

class QuietDecoder : public Media::IAudioDec {
public:
    Media::IAudioDecChannel* open(int, int, const InterruptProc&) override { return &m_channel; }
    void close(int, int) override {}
    void destroy() override { delete this; }
    Infra::CVersion getVersion() override { return Infra::CVersion("QuietDecoder", 1, 0, 0, "", ""); }

private:
    QuietChannel m_channel;
};

struct QuietDecoderFactory : Media::IAudioDec::IFactory {
    const char* clsid() override { return "Local"; }
    Media::IAudioDec* create() override { return new QuietDecoder; }
};

StreamApp::IStreamSink* sink()
{
    static StreamApp::IStreamSink* const one = [] {
        static QuietDecoderFactory factory;
        factory.registerFactory(Media::IAudioDec::IFactory::iid());
        StreamApp::initStreamAppQXEncryptComponent();
        StreamApp::CQXEncryptHelper::instance()->updateBacktalkDecryptInfo(kContent, kKey, sizeof kKey);
        StreamApp::IStreamSink* made = StreamApp::CStreamSinkFactory::createOnvifTalkStreamSink(kContent);
        if (made != nullptr)
            made->init(StreamApp::IStreamSink::SdpProc());
        return made;
    }();
    return one;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StreamApp::IStreamSink* talk = sink();
    if (talk == nullptr || size < 2)
        return 0;
    StreamRuv::CMediaFrame frame(unsigned(size - 1), 0);
    if (!frame.valid())
        return 0;
    frame.resize(unsigned(size - 1));
    std::memcpy(frame.getBuffer(), data + 1, size - 1);
    frame.setType('A');
    if ((data[0] & 1) != 0) {
        StreamRuv::CMediaFrame sealed;
        if (StreamRuv::CAESEncrypt::aesEncodeQXFrame(frame, sealed, kKey, StreamRuv::CAESEncrypt::allFrames) == 0)
            frame = sealed;
    }
    talk->put(5, frame);
    return 0;
}
