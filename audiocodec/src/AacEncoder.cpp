// AAC encoding through libavcodec's native AAC encoder, configured as the
// low-complexity profile without mid/side coding; ADTS headers are ours.
#include "AudioCodec/AacEncoder.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace {

// Samples per channel in one frame; the buffer size, the frame's planes and the pts step all
// follow from it.
constexpr int kFrameSamples = 1024;
constexpr int kAdtsHeader = 7;
constexpr int kMaxBytesPerChannel = 768;  // 6144 bits per channel and frame

// The encoder configuration, in the terms the interface was designed around.
struct Configuration {
    int mpegVersion = 4;
    int aacObjectType = 2;  // low complexity
    int allowMidside = 0;
    int useLfe = 0;
    int bitRate = 0;        // per channel
    int outputFormat = 1;   // ADTS
    int inputFormat = 16;   // 16-bit native samples
    int shortCtl = 0;
};

// The position in the table is the index the ADTS header carries, so the order must stay: 44100
// gives 4. A rate outside the table gives -1, which AAC_Enc_SetFormat refuses.
int sampleRateIndex(int rate) {
    static const int kRates[] = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000, 7350};
    for (int i = 0; i < 13; ++i)
        if (kRates[i] == rate) return i;
    return -1;
}

// frameBytes counts the header too and is spread over 13 bits: two in h[3], eight in h[4], three
// in h[5]. For 1543 bytes these are 0, 0xC0 and 7, so h[5] becomes 0xFF. The channel count is
// split as well, its top bit in h[2] and the lower two in h[3]. The ones filling the rest of h[5]
// and the top of h[6] are the buffer fullness value for variable rate.
void writeAdtsHeader(unsigned char* h, int rateIndex, int channels, int frameBytes) {
    const int profile = 1;  // low complexity, object type 2 minus 1
    h[0] = 0xFF;
    h[1] = 0xF1;  // MPEG-4, layer 0, no CRC
    h[2] = static_cast<unsigned char>(profile << 6 | rateIndex << 2 | (channels >> 2 & 1));
    h[3] = static_cast<unsigned char>((channels & 3) << 6 | (frameBytes >> 11 & 3));
    h[4] = static_cast<unsigned char>(frameBytes >> 3 & 0xFF);
    h[5] = static_cast<unsigned char>((frameBytes & 7) << 5 | 0x1F);
    h[6] = 0xFC;
}

}  // namespace

// State of one encoder. `buffer` holds interleaved samples; `capacity` and `gathered` count single
// samples over all channels, so stereo is full at 2048. `gathered` is below `capacity` between
// calls. A null `encoder` means that no format has been accepted yet.
struct AACEncContext {
    AVCodecContext* encoder = nullptr;
    Configuration config;
    std::vector<int16_t> buffer;
    int capacity = 0;
    int samplesPerCall = 0;
    int maxOutputBytes = 0;
    int channels = 0;
    int gathered = 0;
    int rateIndex = 0;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
};

namespace {

// The libav free functions also set the pointers to null, so after a failed AAC_Enc_SetFormat the
// context counts as unset and the call can be repeated.
void closeEncoder(AACEncContext* c) {
    avcodec_free_context(&c->encoder);
    av_frame_free(&c->frame);
    av_packet_free(&c->packet);
}

// Appends the frames the encoder has ready, each behind its ADTS header, as
// far as `room` bytes hold whole frames.
void takePackets(AACEncContext* c, unsigned char* out, int room, int* outBytes) {
    // Runs until the encoder has nothing ready, even when a frame does not fit: that frame is left
    // out whole, never cut.
    while (avcodec_receive_packet(c->encoder, c->packet) == 0) {
        const int frameBytes = c->packet->size + kAdtsHeader;
        if (frameBytes <= room - *outBytes) {
            unsigned char* dst = out + *outBytes;
            writeAdtsHeader(dst, c->rateIndex, c->channels, frameBytes);
            std::memcpy(dst + kAdtsHeader, c->packet->data, static_cast<size_t>(c->packet->size));
            *outBytes += frameBytes;
        }
        av_packet_unref(c->packet);
    }
}

// Encodes the full gathering buffer and appends what the encoder gives.
bool encodeFrame(AACEncContext* c, unsigned char* out, int room, int* outBytes) {
    // The encoder takes one float plane per channel, so the interleaved samples are separated and
    // scaled to -1.0 up to just under 1.0: -32768 becomes -1.0 and 16384 becomes 0.5.
    for (int ch = 0; ch < c->channels; ++ch) {
        auto* plane = reinterpret_cast<float*>(c->frame->extended_data[ch]);
        for (int i = 0; i < kFrameSamples; ++i) plane[i] = c->buffer[static_cast<size_t>(i * c->channels + ch)] / 32768.0f;
    }
    if (avcodec_send_frame(c->encoder, c->frame) < 0) return false;
    // The encoder may hold frames back, so a successful call can add no bytes. Taking all that is
    // ready after each send keeps the encoder able to accept the next frame.
    takePackets(c, out, room, outBytes);
    // The time base is one tick per sample, so each frame moves the time on by its 1024 samples.
    c->frame->pts += kFrameSamples;
    return true;
}

}  // namespace

extern "C" {

const char* AACEnc_GetVersion() { return "(standard input):"; }

// Only allocates the context; encoding needs AAC_Enc_SetFormat first. *ctx is written on success
// only.
int AAC_Enc_Init(AACEncContext** ctx) {
    if (!ctx) return -2;
    auto* c = new (std::nothrow) AACEncContext;
    if (!c) return -1;
    *ctx = c;
    return 0;
}

int AAC_Enc_SetFormat(AACEncFormat* f, AACEncContext** ctx) {
    if (!f || !ctx || !*ctx) return -2;
    AACEncContext* c = *ctx;
    if (f->channels <= 0) return -8;
    if (c->encoder) return -6;  // the format is set once
    // Refused before anything is sized by it: a caller's count near INT_MAX
    // would wrap the buffer's size and ask for terabytes first.
    if (f->channels > 6) return -6;
    // An exception must not leave through the C interface, so a failed allocation becomes a return
    // code.
    try {
        c->buffer.assign(static_cast<size_t>(kFrameSamples) * static_cast<size_t>(f->channels), 0);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    c->capacity = kFrameSamples * f->channels;
    c->channels = f->channels;
    c->gathered = 0;

    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec) return -1;
    c->encoder = avcodec_alloc_context3(codec);
    c->frame = av_frame_alloc();
    c->packet = av_packet_alloc();
    if (!c->encoder || !c->frame || !c->packet) {
        closeEncoder(c);
        return -1;
    }
    c->samplesPerCall = kFrameSamples * f->channels * (f->channels == 1 ? 2 : 1);
    c->maxOutputBytes = kMaxBytesPerChannel * f->channels + kAdtsHeader;
    c->config.bitRate = f->bitRate / f->channels;
    c->config.shortCtl = f->shortCtl;
    c->rateIndex = sampleRateIndex(f->sampleRate);

    AVCodecContext* e = c->encoder;
    e->sample_rate = f->sampleRate;
    av_channel_layout_default(&e->ch_layout, f->channels);
    e->sample_fmt = AV_SAMPLE_FMT_FLTP;
    // The rate was divided per channel in whole numbers, so a remainder is lost: 64001 for stereo
    // gives 32000 each and 64000 in total.
    e->bit_rate = static_cast<int64_t>(c->config.bitRate) * f->channels;
    e->profile = FF_PROFILE_AAC_LOW;
    e->time_base = AVRational{1, f->sampleRate > 0 ? f->sampleRate : 1};
    av_opt_set_int(e->priv_data, "aac_ms", c->config.allowMidside, 0);
    // The range checks come first, so avcodec_open2 is not tried with a rate that has no ADTS
    // index.
    if (c->rateIndex < 0 || c->config.shortCtl < 0 || c->config.shortCtl > 2 ||
        avcodec_open2(e, codec, nullptr) < 0) {
        closeEncoder(c);
        return -6;
    }
    // av_frame_get_buffer sizes the planes from the sample count, format and channel layout, so
    // all three must be set before it.
    c->frame->nb_samples = kFrameSamples;
    c->frame->format = AV_SAMPLE_FMT_FLTP;
    av_channel_layout_copy(&c->frame->ch_layout, &e->ch_layout);
    c->frame->pts = 0;
    if (av_frame_get_buffer(c->frame, 0) < 0) {
        closeEncoder(c);
        return -1;
    }
    return 0;
}

int AAC_Enc_Encode(AACEncContext* c, AACEncInput* in, unsigned char* out, int* outBytes) {
    if (!c || !in || !out || !in->pcm || !outBytes) return -2;
    if (in->bytes <= 0 || (in->bytes & 1)) return -3;
    // Before a format is set c->channels is 0, so such a context is refused here too.
    if (in->channels != c->channels || c->channels < 1 || c->channels > 6 || !c->encoder) return -8;
    if (in->blockAlign <= 0 || in->blockAlign < 2 * c->channels) return -7;
    *outBytes = 0;
    const auto* src = reinterpret_cast<const unsigned char*>(in->pcm);
    int pos = 0;
    while (pos < in->bytes) {
        // Tightly packed mono is copied in runs up to the end of the buffer: 3000 bytes into an
        // empty one are taken as 1024 samples, a frame is encoded, then 476 stay gathered.
        if (c->channels == 1 && in->blockAlign == 2) {
            const int take = std::min((in->bytes - pos) / 2, c->capacity - c->gathered);
            std::memcpy(&c->buffer[static_cast<size_t>(c->gathered)], src + pos, static_cast<size_t>(take) * 2);
            c->gathered += take;
            pos += take * 2;
            if (take == 0) break;  // a lone trailing byte
        } else {
            // Only the wanted channels must be present, not the whole stride: 12 bytes of stereo
            // with a stride of 8 give two sample frames, the second without its padding.
            if (in->bytes - pos < 2 * c->channels) break;  // an incomplete sample frame
            std::memcpy(&c->buffer[static_cast<size_t>(c->gathered)], src + pos, static_cast<size_t>(2 * c->channels));
            c->gathered += c->channels;
            pos += in->blockAlign;
        }
        // The capacity is a multiple of the channel count, so gathering whole sample frames meets
        // it exactly and never steps over it.
        if (c->gathered == c->capacity) {
            // This call is given no output size, so no limit applies; the caller's room must
            // suffice.
            encodeFrame(c, out, INT_MAX, outBytes);
            c->gathered = 0;
        }
    }
    return 0;
}

int AAC_Enc_Flush(AACEncContext* c, unsigned char* out, int room, int* outBytes) {
    if (!c || !out || !outBytes) return -2;
    *outBytes = 0;
    if (!c->encoder) return -8;
    if (c->gathered > 0) {
        // Clears what an earlier frame left behind the gathered samples, which would otherwise be
        // encoded again.
        std::fill(c->buffer.begin() + c->gathered, c->buffer.end(), 0);
        encodeFrame(c, out, room, outBytes);
        c->gathered = 0;
    }
    // Sent once: a second flush finds the encoder drained and gives nothing.
    if (avcodec_send_frame(c->encoder, nullptr) == 0) takePackets(c, out, room, outBytes);
    return 0;
}

// Samples still gathered are discarded, so AAC_Enc_Flush has to come first if they matter. The
// context pointer is invalid afterwards.
int AAC_Enc_DeInit(AACEncContext* c) {
    if (!c) return -2;
    closeEncoder(c);
    delete c;
    return 0;
}

}  // extern "C"
