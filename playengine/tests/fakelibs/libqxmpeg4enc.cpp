// Stand-in for the optional MPEG-4 encoder library: libavcodec's MPEG-4
// encoder at the target size, the source scaled there by libswscale. The
// entries are linked under names with '_' for '@' and '?' (linkers read '@'
// as a symbol version) and renamed to the exact names after the link.
#include <cstdint>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

// Mpeg4Open casts its untyped pointer to this layout, so the order and 32-bit width of the fields
// are the calling contract; inserting or widening one shifts everything after it.
struct OpenParam {
    int32_t bitRate, srcWidth, srcHeight, srcStride, dstWidth, dstHeight, rate, rate2, rate3, keyInterval;
};
struct InputParam {
    unsigned char *y, *u, *v;
};
struct OutputParam {
    unsigned char* data;
    int32_t length;
};

struct Encoder {
    OpenParam open;
    AVCodecContext* context = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    int64_t pts = 0;
};

namespace {

// Works on a half-built encoder too: the three pointer-to-pointer frees and sws_freeContext accept
// null members, which is what lets Mpeg4Open call it after a failed step.
void Release(Encoder* e)
{
    avcodec_free_context(&e->context);
    sws_freeContext(e->scaler);
    av_frame_free(&e->frame);
    av_packet_free(&e->packet);
    delete e;
}

}  // namespace

// The asm labels set the symbol names and have to stand on declarations ahead of the definitions,
// since GCC takes no label on a function body.
void Mpeg4Init() __asm__("_Mpeg4_Enc_Init__YAXXZ");
void* Mpeg4Open(void* param) __asm__("_Mpeg4_Enc_Open__YAPAXPAX_Z");
int Mpeg4Encode(void* handle, InputParam* in, OutputParam* out) __asm__("_Mpeg4_Enc_Encode__YAHPAXPAUMPEG4_INPUT_PARAM__PAUMPEG4_OUTPUT_PARAM___Z");
void Mpeg4Close(void* handle) __asm__("_Mpeg4_Enc_Close__YAXPAX_Z");

__attribute__((visibility("default"))) void Mpeg4Init() {}

__attribute__((visibility("default"))) void* Mpeg4Open(void* param)
{
    const OpenParam* p = static_cast<const OpenParam*>(param);
    if (p == nullptr || p->dstWidth <= 0 || p->dstHeight <= 0 || p->srcWidth <= 0 || p->srcHeight <= 0) return nullptr;
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (codec == nullptr) return nullptr;
    Encoder* e = new Encoder;
    // Copied because Mpeg4Encode needs the source stride, source height and target size long after
    // the caller's struct may have gone.
    e->open = *p;
    e->context = avcodec_alloc_context3(codec);
    e->frame = av_frame_alloc();
    e->packet = av_packet_alloc();
    e->context->width = p->dstWidth;
    e->context->height = p->dstHeight;
    e->context->bit_rate = p->bitRate;
    e->context->gop_size = p->keyInterval;
    // Without B-frames the encoder need not hold pictures back for reordering, which suits
    // Mpeg4Encode: it expects a packet for the frame it has just sent.
    e->context->max_b_frames = 0;
    // One tick is one frame, so the plain counter in pts gives the right times; a rate of 0 or
    // less falls back to 25.
    e->context->time_base = AVRational{1, p->rate > 0 ? p->rate : 25};
    e->context->pix_fmt = AV_PIX_FMT_YUV420P;
    e->scaler = sws_getContext(p->srcWidth, p->srcHeight, AV_PIX_FMT_YUV420P, p->dstWidth, p->dstHeight,
                               AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    e->frame->width = p->dstWidth;
    e->frame->height = p->dstHeight;
    e->frame->format = AV_PIX_FMT_YUV420P;
    if (e->scaler == nullptr || avcodec_open2(e->context, codec, nullptr) < 0 || av_frame_get_buffer(e->frame, 0) < 0) {
        Release(e);
        return nullptr;
    }
    return e;
}

__attribute__((visibility("default"))) int Mpeg4Encode(void* handle, InputParam* in, OutputParam* out)
{
    Encoder* e = static_cast<Encoder*>(handle);
    if (e == nullptr || in == nullptr || out == nullptr || out->data == nullptr) return -1;
    const uint8_t* planes[3] = {in->y, in->u, in->v};
    // 4:2:0 chroma rows are half as long as luma rows: a stride of 352 gives 176 for u and v.
    const int strides[3] = {e->open.srcStride, e->open.srcStride / 2, e->open.srcStride / 2};
    // The codec may still hold a reference to the buffer sent last time; this swaps in a fresh one
    // when it does, so scaling can't overwrite a picture in use.
    if (av_frame_make_writable(e->frame) < 0) return -1;
    sws_scale(e->scaler, planes, strides, 0, e->open.srcHeight, e->frame->data, e->frame->linesize);
    e->frame->pts = e->pts++;
    if (avcodec_send_frame(e->context, e->frame) < 0) return -1;
    // "No packet yet" is a negative result as well, so the caller sees it as -1 like any other
    // failure.
    if (avcodec_receive_packet(e->context, e->packet) < 0) return -1;
    // The engine's buffer holds a whole target picture at 12 bits a pixel.
    const int capacity = e->open.dstWidth * e->open.dstHeight * 3 / 2;
    const int size = e->packet->size;
    // For a 352x288 target the limit is 152064 bytes. A larger packet is dropped whole, with
    // out->length left as it was.
    if (size > capacity) {
        av_packet_unref(e->packet);
        return -1;
    }
    std::memcpy(out->data, e->packet->data, static_cast<size_t>(size));
    out->length = size;
    av_packet_unref(e->packet);
    return 0;
}

__attribute__((visibility("default"))) void Mpeg4Close(void* handle)
{
    if (handle) Release(static_cast<Encoder*>(handle));
}
