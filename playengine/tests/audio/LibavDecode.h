/*
 * Feeds encoded packets one by one to a libavcodec decoder and collects the output as a single
 * interleaved run of 16-bit samples. The stream parameters go into the context before it is
 * opened, because a raw packet has no container to supply them. Samples are read as int16_t
 * whatever the frame's format, so the codec must yield 16-bit output, packed or planar.
 */
#pragma once
// Decodes packets with libavcodec in the test process: the check that what
// our encoders write is read by ffmpeg's decoders.
#include <cstdint>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}

namespace audiotest {

struct LibavDecoded {
    bool ok = false;
    std::vector<int16_t> samples;  // interleaved
};

inline LibavDecoded libavDecode(AVCodecID id, int rate, int channels, int blockAlign,
                                const std::vector<std::vector<uint8_t>>& packets) {
    LibavDecoded r;
    const AVCodec* codec = avcodec_find_decoder(id);
    if (!codec) return r;
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    ctx->sample_rate = rate;
    av_channel_layout_default(&ctx->ch_layout, channels);
    ctx->block_align = blockAlign;
    ctx->bits_per_coded_sample = 4;
    if (avcodec_open2(ctx, codec, nullptr) < 0) {
        avcodec_free_context(&ctx);
        return r;
    }
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    r.ok = true;
    for (const auto& p : packets) {
        // Allocates the zeroed padding that libavcodec requires past the payload, which the
        // caller's vector does not have.
        av_new_packet(pkt, static_cast<int>(p.size()));
        std::copy(p.begin(), p.end(), pkt->data);
        if (avcodec_send_packet(ctx, pkt) < 0) r.ok = false;
        av_packet_unref(pkt);
        // A packet may yield no frame or several, so frames are drained before the next send.
        while (avcodec_receive_frame(ctx, frame) == 0) {
            const bool planar = av_sample_fmt_is_planar(static_cast<AVSampleFormat>(frame->format));
            // Packed stereo keeps frame 3's right sample at index 3 * 2 + 1 = 7; planar keeps it
            // at index 3 of plane 1.
            for (int i = 0; i < frame->nb_samples; ++i)
                for (int c = 0; c < channels; ++c)
                    r.samples.push_back(planar ? reinterpret_cast<int16_t*>(frame->extended_data[c])[i]
                                               : reinterpret_cast<int16_t*>(frame->data[0])[i * channels + c]);
            av_frame_unref(frame);
        }
    }
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    return r;
}

}  // namespace audiotest
