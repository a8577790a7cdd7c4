/*
 * Wraps one libavcodec decoder so that a compressed packet goes in and interleaved 16-bit samples
 * come out, whatever sample layout the codec uses. A successful open must come before decode,
 * which sends the packet, drains the frames it yields and converts each one onto the end of the
 * caller's vector. The context, frame and packet are owned by the object, reused between calls and
 * released on close, on reopening or on destruction.
 */
#include "LibavAudioDecoder.h"

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}

namespace qxaudio {

LibavAudioDecoder::~LibavAudioDecoder() { close(); }

void LibavAudioDecoder::close() {
    // These libav calls accept null and reset the pointer they are given, so closing twice or
    // before opening does no harm.
    avcodec_free_context(&m_ctx);
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
}

bool LibavAudioDecoder::open(int codecId, int sampleRate, int channels, int64_t bitRate, int blockAlign) {
    close();
    const AVCodec* codec = avcodec_find_decoder(static_cast<AVCodecID>(codecId));
    if (!codec) return false;
    m_ctx = avcodec_alloc_context3(codec);
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (!m_ctx || !m_frame || !m_packet) return false;
    m_ctx->sample_rate = sampleRate;
    av_channel_layout_default(&m_ctx->ch_layout, channels);
    m_ctx->bit_rate = bitRate;
    m_ctx->block_align = blockAlign;
    if (avcodec_open2(m_ctx, codec, nullptr) < 0) {
        // Freeing the context here makes isOpen and decode treat the object as closed.
        avcodec_free_context(&m_ctx);
        return false;
    }
    return true;
}

namespace {

// Full scale 1.0 scales to 32768, one above the 16-bit range, and is clamped to 32767; -1.0 fits
// exactly.
int16_t toS16(float v) {
    const float s = std::nearbyint(v * 32768.0f);
    return static_cast<int16_t>(std::clamp(s, -32768.0f, 32767.0f));
}

void appendFrame(const AVFrame* f, std::vector<int16_t>& out) {
    const int ch = f->ch_layout.nb_channels;
    const int n = f->nb_samples;
    const auto fmt = static_cast<AVSampleFormat>(f->format);
    const bool planar = av_sample_fmt_is_planar(fmt);
    for (int i = 0; i < n; ++i) {
        for (int c = 0; c < ch; ++c) {
            // Planar audio has one plane per channel, packed audio has everything in plane 0: in
            // stereo, sample 3 of channel 1 is at index 7.
            const int plane = planar ? c : 0;
            const int idx = planar ? i : i * ch + c;
            switch (av_get_packed_sample_fmt(fmt)) {
                case AV_SAMPLE_FMT_S16:
                    out.push_back(reinterpret_cast<const int16_t*>(f->extended_data[plane])[idx]);
                    break;
                case AV_SAMPLE_FMT_FLT:
                    out.push_back(toS16(reinterpret_cast<const float*>(f->extended_data[plane])[idx]));
                    break;
                case AV_SAMPLE_FMT_S32:
                    out.push_back(static_cast<int16_t>(reinterpret_cast<const int32_t*>(f->extended_data[plane])[idx] >> 16));
                    break;
                default:
                    // Other formats become silence, which keeps the sample count and timing
                    // intact.
                    out.push_back(0);
                    break;
            }
        }
    }
}

}  // namespace

bool LibavAudioDecoder::decode(const uint8_t* data, int size, std::vector<int16_t>& out) {
    if (!m_ctx) return false;
    m_packet->data = const_cast<uint8_t*>(data);
    m_packet->size = size;
    const int sent = avcodec_send_packet(m_ctx, m_packet);
    // The packet only borrows the caller's memory, so the pointer is dropped straight after
    // sending.
    m_packet->data = nullptr;
    m_packet->size = 0;
    if (sent < 0) return false;
    // One packet may give no frame or several; the call still returns true when nothing was
    // appended.
    while (avcodec_receive_frame(m_ctx, m_frame) == 0) {
        appendFrame(m_frame, out);
        av_frame_unref(m_frame);
    }
    return true;
}

}  // namespace qxaudio
