// Frames as a device or a remote peer could send them, through the live
// source's whole frame path: the QXAV checks, joining pieces, learning the
// encode information, building the SDP and the format check. Input: records
// of [flags][u16 piece length][u16 frame length][piece bytes].
#include "QuietStreamLog.h"
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "LocalLiveStreamSource.h"
#include "Stream/IStreamSource.h"

namespace {

using namespace Velkor;

class FuzzedLive : public StreamApp::CLocalLiveStreamSource {
public:
    FuzzedLive() : CLocalLiveStreamSource(1, 0)
    {
        setInitConfig(true, true);
        m_audioChannelNum = 2;
        m_audioChannels[0] = StreamApp::AudioChannelEntry{0, true, 0, 0, 0};
        m_audioChannels[1] = StreamApp::AudioChannelEntry{1, true, 0, 0, 0};
        m_waitAudioChannels[0] = true;
        m_waitAudioChannels[1] = true;
    }
    ~FuzzedLive() override = default;
};

const int kVideoTypes[8] = {'I', 'P', 'J', 'B', 1, 2, 'G', 'M'};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedLive source;
    for (size_t at = 0; at + 5 <= size;) {
        const uint8_t flags = data[at];
        const size_t len = std::min<size_t>(size_t(data[at + 1]) | size_t(data[at + 2]) << 8, size - at - 5);
        const uint32_t total = uint32_t(data[at + 3]) | uint32_t(data[at + 4]) << 8;
        Stream::CMediaFrame piece(len);
        at += 5;
        if (!piece.valid())
            break;
        piece.resize(0);
        piece.putBuffer(const_cast<uint8_t*>(data + at), len);
        at += len;
        const bool audio = flags & 0x01;
        piece.setType(audio ? 'A' : kVideoTypes[flags >> 5]);
        piece.setNewFormat(flags & 0x08 ? 1 : 0);
        uint8_t* info = piece.getExtraData();
        info[Stream::MediaFrameInfo::kind] = audio ? 'A' : (flags & 0x10 ? 'X' : 'V');
        info[Stream::MediaFrameInfo::beginMark] = (flags & 0x02) != 0;
        info[Stream::MediaFrameInfo::endMark] = (flags & 0x04) != 0;
        std::memcpy(info + Stream::MediaFrameInfo::frameLength, &total, sizeof total);
        if (audio)
            source.on_audio_proc(flags >> 6, piece);
        else
            source.on_video_proc(0, piece);
    }
    return 0;
}
