#pragma once
// A small owner of one libavcodec audio decoder that turns one packet into
// 16-bit interleaved samples (used where the engine's reference decoder is
// one of libavcodec's).
#include <cstdint>
#include <vector>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace qxaudio {

class LibavAudioDecoder {
public:
    LibavAudioDecoder() = default;
    ~LibavAudioDecoder();
    LibavAudioDecoder(const LibavAudioDecoder&) = delete;
    LibavAudioDecoder& operator=(const LibavAudioDecoder&) = delete;

    // codecId is an AVCodecID; false when the decoder is missing or refuses.
    bool open(int codecId, int sampleRate, int channels, int64_t bitRate, int blockAlign);
    bool isOpen() const { return m_ctx != nullptr; }
    void close();
    // Decodes one packet; the samples of every frame it gives are appended
    // to `out`. False when the decoder rejected the packet.
    bool decode(const uint8_t* data, int size, std::vector<int16_t>& out);

private:
    AVCodecContext* m_ctx = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
};

}  // namespace qxaudio
