/*
 * Encodes 16-bit PCM to MPEG layer II through libavcodec behind a small C interface. A handle is
 * created empty, setFormat opens the codec and allocates a reusable frame and packet, and each
 * encode call copies one frame of samples in and collects the packets that come out. Encoding is
 * refused until a format has been set successfully. Results are 0 or a negative code.
 */
#include "StreamConvertor/Mp2Encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}

#include <cstring>
#include <new>

struct MP2L2Encoder {
    AVCodecContext* context = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    int channels = 0;

    void Close()
    {
        // The FFmpeg free functions accept null and reset the pointer, so Close works on a
        // half-built encoder and may run twice.
        avcodec_free_context(&context);
        av_frame_free(&frame);
        av_packet_free(&packet);
        channels = 0;
    }
};

namespace {
// Samples per channel in one layer II frame, which is 24 ms at 48000 Hz.
const int kFrameSamples = 1152;
} // namespace

extern "C" {

int MP2L2_enc_init(MP2L2Encoder*& handle)
{
    handle = new (std::nothrow) MP2L2Encoder();
    return handle ? 0 : -1;
}

int MP2L2_enc_setFormat(MP2L2Encoder* handle, const MP2L2_Format* format)
{
    if (!handle || !format)
        return -2;
    if (format->channels != 1 && format->channels != 2)
        return -3;
    // Drops the previous codec, so the format may be set again on the same handle.
    handle->Close();
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MP2);
    if (!codec)
        return -1;
    handle->context = avcodec_alloc_context3(codec);
    handle->frame = av_frame_alloc();
    handle->packet = av_packet_alloc();
    if (!handle->context || !handle->frame || !handle->packet) {
        handle->Close();
        return -1;
    }
    AVCodecContext* c = handle->context;
    c->sample_rate = format->sampleRate;
    c->bit_rate = format->bitRate;
    c->sample_fmt = AV_SAMPLE_FMT_S16;
    av_channel_layout_default(&c->ch_layout, format->channels);
    if (avcodec_open2(c, codec, nullptr) < 0) {
        handle->Close();
        return -4; // a rate or bit rate the layer II tables do not have
    }
    AVFrame* f = handle->frame;
    f->format = AV_SAMPLE_FMT_S16;
    f->sample_rate = format->sampleRate;
    f->nb_samples = kFrameSamples;
    av_channel_layout_copy(&f->ch_layout, &c->ch_layout);
    // The buffer size follows from format, sample count and layout, so those are set first; stereo
    // needs 1152 * 2 * 2 = 4608 bytes.
    if (av_frame_get_buffer(f, 0) < 0) {
        handle->Close();
        return -1;
    }
    handle->channels = format->channels;
    return 0;
}

int MP2L2_enc(MP2L2Encoder* handle, const Pcm_Frame* input, unsigned char* out, int* length)
{
    if (!handle || !handle->context || !input || !input->data || !out || !length)
        return -2;
    // The length is the room in the buffer on entry and the bytes written on return; failures
    // after this point leave it at 0.
    const int room = *length;
    *length = 0;
    // The step is the byte distance between sample groups, so it must cover 2 bytes per channel, 4
    // for stereo.
    if (input->channels != handle->channels || input->length <= 0 || input->bits != 16 || input->step <= 0 ||
        input->step < 2 * input->channels)
        return -3;
    // The last group needs only its samples, not a full step: stereo with step 4 needs 1151 * 4 +
    // 4 = 4608 bytes. The 64-bit product cannot overflow on a large step.
    if (int64_t(kFrameSamples - 1) * input->step + 2 * input->channels > input->length)
        return -3; // less than one frame of samples
    // The encoder may still hold a reference to the samples sent before; this gives the frame its
    // own buffer in that case.
    if (av_frame_make_writable(handle->frame) < 0)
        return -1;
    int16_t* samples = reinterpret_cast<int16_t*>(handle->frame->data[0]);
    for (int i = 0; i < kFrameSamples; ++i)
        std::memcpy(samples + i * input->channels, input->data + i * input->step, 2 * input->channels);
    if (avcodec_send_frame(handle->context, handle->frame) < 0)
        return -1;
    int written = 0;
    // Runs until the encoder has nothing more to give. No packet at all is still a success, with
    // length 0.
    while (avcodec_receive_packet(handle->context, handle->packet) == 0) {
        if (handle->packet->size > room - written) {
            av_packet_unref(handle->packet);
            return -5; // never written past the caller's room
        }
        std::memcpy(out + written, handle->packet->data, handle->packet->size);
        written += handle->packet->size;
        av_packet_unref(handle->packet);
    }
    *length = written;
    return 0;
}

int MP2L2_enc_deInit(MP2L2Encoder* handle)
{
    if (!handle)
        return -2;
    handle->Close();
    delete handle;
    return 0;
}

} // extern "C"
