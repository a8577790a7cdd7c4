// Vorbis front end over Tremor and libogg: input is fed to the Ogg layer in
// 64-byte chunks; headers start the stream, then every packet is synthesised.
#include <algorithm>
#include <cstring>
#include <new>

#include "audio/AudioDecoderFrontEnds.h"

extern "C" {
#include <tremor/ivorbiscodec.h>
}

namespace {
constexpr int kChunk = 64;
}

// State kept between calls. headers counts the accepted header packets and must reach 3 before
// audio is synthesised. streamStarted and synthesisReady record which libogg and Tremor parts were
// set up, so that vorbis_dec_deInit clears just those. chunk points into memory owned by sync and
// is not freed on its own; chunkFill counts bytes placed there but not yet reported to libogg.
struct VorbisDecContext {
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    ogg_page page{};
    ogg_packet packet{};
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    int headers = 0;
    bool streamStarted = false;
    bool synthesisReady = false;
    bool endOfStream = false;
    char* chunk = nullptr;
    int chunkFill = 0;
};

namespace {

// Drains the samples ready in dsp and appends them to out, interleaved. 576 stereo samples take 2
// * 2 * 576 = 2304 bytes.
void writePcm(VorbisDecContext* c, AudioFullRecord* out, bool& fits) {
    ogg_int32_t** pcm = nullptr;
    int n;
    while ((n = vorbis_synthesis_pcmout(&c->dsp, &pcm)) > 0) {
        const int ch = c->info.channels;
        const int bytes = 2 * ch * n;
        if (out->capacity > 0 && out->bytes + bytes > out->capacity) {
            fits = false;
        } else {
            short* dst = out->pcm + out->bytes / 2;
            // Tremor's fixed-point samples are wider than 16 bits. The shift brings them to 16-bit
            // scale and the clamp catches peaks: 20000000 >> 9 is 39062, stored as 32767.
            for (int i = 0; i < n; ++i)
                for (int k = 0; k < ch; ++k) *dst++ = static_cast<short>(std::clamp(pcm[k][i] >> 9, -32768, 32767));
            out->bytes += bytes;
        }
        // Samples are consumed even when they did not fit; otherwise pcmout would report them
        // again and the loop would not end.
        vorbis_synthesis_read(&c->dsp, n);
    }
}

// Handles every page the sync layer can give; the result of the chunk.
int processPages(VorbisDecContext* c, AudioFullRecord* out, bool& fits) {
    while (ogg_sync_pageout(&c->sync, &c->page) == 1) {
        // The first page fixes the serial number. Pages with another number are refused by pagein
        // below: skipped once a header is in, -5 before that.
        if (!c->streamStarted) {
            ogg_stream_init(&c->stream, ogg_page_serialno(&c->page));
            vorbis_info_init(&c->info);
            vorbis_comment_init(&c->comment);
            c->streamStarted = true;
        }
        if (ogg_stream_pagein(&c->stream, &c->page) < 0) {
            if (c->headers == 0) return -5;
            continue;
        }
        int got;
        while ((got = ogg_stream_packetout(&c->stream, &c->packet)) != 0) {
            if (got < 0) continue;  // a gap in the stream
            if (c->headers < 3) {
                // -7 stands for a bad first header, -8 for a bad later one.
                if (vorbis_synthesis_headerin(&c->info, &c->comment, &c->packet) < 0) return c->headers == 0 ? -7 : -8;
                ++c->headers;
                out->channels = c->info.channels;
                out->sampleRate = static_cast<int32_t>(c->info.rate);
                if (c->headers == 3) {
                    // The decoder state is built from the setup data in info, which is complete
                    // only after the third header.
                    if (vorbis_synthesis_init(&c->dsp, &c->info) != 0) return -9;
                    vorbis_block_init(&c->dsp, &c->block);
                    c->synthesisReady = true;
                }
                continue;
            }
            if (vorbis_synthesis(&c->block, &c->packet) == 0) vorbis_synthesis_blockin(&c->dsp, &c->block);
            writePcm(c, out, fits);
        }
        if (ogg_page_eos(&c->page)) c->endOfStream = true;
    }
    // -4 means no whole page has arrived yet, -6 that pages came but no header packet was
    // completed.
    if (!c->streamStarted) return -4;
    if (c->headers == 0) return -6;
    return 0;
}

}  // namespace

extern "C" {

const char* vorbis_dec_GetVersion() { return "40601"; }

int vorbis_dec_init(VorbisDecContext** ctx) {
    if (!ctx) return -2;
    auto* c = new (std::nothrow) VorbisDecContext;
    if (!c) return -1;
    ogg_sync_init(&c->sync);
    c->chunk = ogg_sync_buffer(&c->sync, kChunk);
    if (!c->chunk) {
        ogg_sync_clear(&c->sync);
        delete c;
        return -1;
    }
    *ctx = c;
    return 0;
}

int vorbis_dec(VorbisDecContext* c, const char* in, int len, AudioFullRecord* out) {
    if (!c || !in || !out || !out->pcm) return -2;
    if (len <= 0) return -3;
    out->bytes = 0;
    out->bitsPerSample = 16;
    out->blockAlign = 2;
    int result = 0;
    bool fits = true;
    for (int pos = 0; pos < len;) {
        // Tops up what the previous call left: with chunkFill at 22, the first 42 input bytes
        // complete the chunk.
        const int take = std::min(len - pos, kChunk - c->chunkFill);
        std::memcpy(c->chunk + c->chunkFill, in + pos, static_cast<size_t>(take));
        c->chunkFill += take;
        pos += take;
        // A partial chunk waits in libogg's buffer for the next call; if no chunk was completed,
        // the result is 0 with no PCM.
        if (c->chunkFill < kChunk) break;
        ogg_sync_wrote(&c->sync, kChunk);
        result = processPages(c, out, fits);
        // libogg may shift or reallocate its storage here, so the old pointer must not be used
        // again.
        c->chunk = ogg_sync_buffer(&c->sync, kChunk);
        c->chunkFill = 0;
        if (!c->chunk) return -1;
    }
    return fits ? result : -10;
}

int vorbis_dec_deInit(VorbisDecContext* c) {
    if (!c) return -2;
    ogg_sync_clear(&c->sync);
    if (c->streamStarted) {
        ogg_stream_clear(&c->stream);
        // The block goes before the dsp state it was made from, and info last, since dsp refers to
        // it.
        if (c->synthesisReady) {
            vorbis_block_clear(&c->block);
            vorbis_dsp_clear(&c->dsp);
        }
        vorbis_comment_clear(&c->comment);
        vorbis_info_clear(&c->info);
    }
    delete c;
    return 0;
}

}  // extern "C"
