/*
 * Decodes H.264 through libavcodec, on a VA-API device or in software, behind a C interface.
 * VDADecoderCreate builds the context from the avcC record, VDADecoderDecode queues a sample, and
 * VDADecoderFlush with the emit flag passes finished pictures to the callback on the calling
 * thread. Each picture is copied into its own pixel buffer, which lives by its reference count and
 * can outlast the decoder. The device found by the single probe and the software switch are shared
 * by the whole process.
 */
#include "vda/VideoDecodeAcceleration.h"

#include <arpa/inet.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/hwcontext.h>
#include <libavutil/imgutils.h>
}

// The count starts at 1 for the creator; the release that takes it to zero frees both the bytes
// and this object.
struct OpaqueCVPixelBuffer {
    std::atomic<int> refs{1};
    int width = 0;
    int height = 0;
    uint8_t* bytes = nullptr;  // planar description followed by the Y, Cb and Cr planes
};

// The packet and both frames are allocated once and reused for each sample and picture. transfer
// receives the system-memory copy of a picture decoded on the VA-API device.
struct OpaqueVDADecoder {
    AVCodecContext* ctx = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    AVFrame* transfer = nullptr;
    VDADecoderOutputCallback callback = nullptr;
    void* refCon = nullptr;
};

namespace {

std::atomic<int> g_softwareBackend{0};
std::once_flag g_probeOnce;
AVBufferRef* g_hwDevice = nullptr;  // VA-API device when the machine has one

void ProbeHardware()
{
    // The probe runs once per process, so g_hwDevice does not change afterwards and can be read
    // without a lock by callers that went through here.
    std::call_once(g_probeOnce, [] {
        if (av_hwdevice_ctx_create(&g_hwDevice, AV_HWDEVICE_TYPE_VAAPI, nullptr, nullptr, 0) < 0) g_hwDevice = nullptr;
    });
}

enum AVPixelFormat PickHardwareFormat(AVCodecContext*, const enum AVPixelFormat* formats)
{
    for (const enum AVPixelFormat* f = formats; *f != AV_PIX_FMT_NONE; ++f)
        if (*f == AV_PIX_FMT_VAAPI) return *f;
    return formats[0];  // the decoder's software format
}

// Copies a decoded picture into a new planar pixel buffer with packed rows.
CVPixelBufferRef MakePixelBuffer(const AVFrame* f)
{
    // Other layouts, such as 10-bit or 4:2:2, yield null, which EmitPictures reports to the
    // callback as a failed picture.
    if (f->format != AV_PIX_FMT_YUV420P && f->format != AV_PIX_FMT_YUVJ420P && f->format != AV_PIX_FMT_NV12) return nullptr;
    const int w = f->width;
    const int h = f->height;
    // Chroma sizes round up so that odd edges keep their samples: a 5 by 3 picture has 3 by 2
    // chroma planes.
    const int cw = (w + 1) / 2;
    const int ch = (h + 1) / 2;
    const size_t header = sizeof(CVPlanarPixelBufferInfo_YCbCrPlanar);
    auto* buffer = new (std::nothrow) OpaqueCVPixelBuffer;
    if (buffer == nullptr) return nullptr;
    // A 4 by 2 picture takes 24 bytes of description, 8 of Y and 2 each of Cb and Cr, 36 in all.
    buffer->bytes = static_cast<uint8_t*>(std::malloc(header + size_t(w) * h + 2 * size_t(cw) * ch));
    if (buffer->bytes == nullptr) {
        delete buffer;
        return nullptr;
    }
    buffer->width = w;
    buffer->height = h;
    CVPlanarPixelBufferInfo_YCbCrPlanar info;
    // Offsets count from the start of the description, not from the Y plane. For a 4 by 2 picture
    // they are 24, 32 and 34, with rows of 4, 2 and 2 bytes, each stored big-endian.
    info.componentInfoY = {int32_t(htonl(uint32_t(header))), htonl(uint32_t(w))};
    info.componentInfoCb = {int32_t(htonl(uint32_t(header + size_t(w) * h))), htonl(uint32_t(cw))};
    info.componentInfoCr = {int32_t(htonl(uint32_t(header + size_t(w) * h + size_t(cw) * ch))), htonl(uint32_t(cw))};
    std::memcpy(buffer->bytes, &info, header);
    uint8_t* y = buffer->bytes + header;
    uint8_t* cb = y + size_t(w) * h;
    uint8_t* cr = cb + size_t(cw) * ch;
    // Rows are copied one by one because a decoded row may be padded: linesize can exceed the
    // width, while the rows here are packed.
    for (int r = 0; r < h; ++r) std::memcpy(y + size_t(r) * w, f->data[0] + size_t(r) * f->linesize[0], w);
    for (int r = 0; r < ch; ++r) {
        if (f->format == AV_PIX_FMT_NV12) {
            const uint8_t* src = f->data[1] + size_t(r) * f->linesize[1];
            // NV12 keeps chroma in one plane as Cb, Cr, Cb, Cr, so even bytes go to Cb and odd
            // ones to Cr.
            for (int c = 0; c < cw; ++c) {
                cb[size_t(r) * cw + c] = src[2 * c];
                cr[size_t(r) * cw + c] = src[2 * c + 1];
            }
        } else {
            std::memcpy(cb + size_t(r) * cw, f->data[1] + size_t(r) * f->linesize[1], cw);
            std::memcpy(cr + size_t(r) * cw, f->data[2] + size_t(r) * f->linesize[2], cw);
        }
    }
    return buffer;
}

// Hands every finished picture to the output callback, in decoding order.
OSStatus EmitPictures(VDADecoder d)
{
    for (;;) {
        const int ret = avcodec_receive_frame(d->ctx, d->frame);
        // Needing more input or having reached the end is the normal way out, also when no picture
        // was ready.
        if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF) return kVDADecoderNoErr;
        if (ret < 0) return kVDADecoderDecoderFailedErr;
        const AVFrame* picture = d->frame;
        if (d->frame->format == AV_PIX_FMT_VAAPI) {
            // The target must be blank, so that the transfer allocates buffers fitting this
            // picture instead of writing into those of the last one.
            av_frame_unref(d->transfer);
            if (av_hwframe_transfer_data(d->transfer, d->frame, 0) < 0) {
                av_frame_unref(d->frame);
                return kVDADecoderDecoderFailedErr;
            }
            picture = d->transfer;
        }
        CVPixelBufferRef buffer = MakePixelBuffer(picture);
        av_frame_unref(d->frame);
        // A picture that could not be copied is still announced, with an error status and a null
        // buffer, and the loop goes on to the next. The callback must therefore check for null.
        d->callback(d->refCon, nullptr, buffer ? kVDADecoderNoErr : kVDADecoderDecoderFailedErr, 0, buffer);
        if (buffer) CVPixelBufferRelease(buffer);  // the callback retains what it keeps
    }
}

// Also serves half-built decoders, since the libavcodec and libavutil free functions accept null
// members. Freeing the context releases its extradata and its device reference too.
void FreeDecoder(VDADecoder d)
{
    avcodec_free_context(&d->ctx);
    av_packet_free(&d->packet);
    av_frame_free(&d->frame);
    av_frame_free(&d->transfer);
    delete d;
}

}  // namespace

extern "C" {

int VDAHardwareDecoderAvailable(void)
{
    ProbeHardware();
    return g_hwDevice != nullptr ? 1 : 0;
}

void VDASetSoftwareBackend(int enable)
{
    g_softwareBackend = enable ? 1 : 0;
}

int VDADecoderSupported(void)
{
    return VDAHardwareDecoderAvailable() || g_softwareBackend.load() ? 1 : 0;
}

OSStatus VDADecoderCreate(const VDADecoderConfiguration* config, const VDAImageBufferAttributes* attributes,
                          VDADecoderOutputCallback callback, void* refCon, VDADecoder* decoderOut)
{
    if (config == nullptr || decoderOut == nullptr || callback == nullptr || config->avcCData == nullptr ||
        config->avcCLength <= 0)
        return kVDADecoderConfigurationError;
    if (config->sourceFormat != kVDASourceFormat_avc1) return kVDADecoderFormatNotSupportedErr;
    if (attributes && attributes->pixelFormat != kCVPixelFormatType_420YpCbCr8Planar)
        return kVDADecoderFormatNotSupportedErr;
    // Besides the check, this call makes sure the probe has run before g_hwDevice is read below.
    if (!VDADecoderSupported()) return kVDADecoderHardwareNotSupportedErr;
    auto* d = new (std::nothrow) OpaqueVDADecoder;
    if (d == nullptr) return kVDADecoderDecoderFailedErr;
    d->callback = callback;
    d->refCon = refCon;
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    d->ctx = codec ? avcodec_alloc_context3(codec) : nullptr;
    d->packet = av_packet_alloc();
    d->frame = av_frame_alloc();
    d->transfer = av_frame_alloc();
    // The allocations are checked together, as FreeDecoder copes with whichever of them failed.
    if (!d->ctx || !d->packet || !d->frame || !d->transfer) {
        FreeDecoder(d);
        return kVDADecoderDecoderFailedErr;
    }
    // libavcodec may read past the end of the extradata, hence the zeroed padding. The memory must
    // come from av_malloc's family because the context frees it. Given an avcC record, the decoder
    // expects length-prefixed samples.
    d->ctx->extradata = static_cast<uint8_t*>(av_mallocz(config->avcCLength + AV_INPUT_BUFFER_PADDING_SIZE));
    if (d->ctx->extradata == nullptr) {
        FreeDecoder(d);
        return kVDADecoderDecoderFailedErr;
    }
    std::memcpy(d->ctx->extradata, config->avcCData, config->avcCLength);
    d->ctx->extradata_size = config->avcCLength;
    d->ctx->width = config->width;
    d->ctx->height = config->height;
    // Pictures leave in decoding order, as the hardware decoder delivers them.
    d->ctx->flags |= AV_CODEC_FLAG_LOW_DELAY;
    // Frame threading would hold pictures back by several samples.
    d->ctx->thread_count = 1;
    // The software switch wins over a present device. The decoder takes its own device reference,
    // so freeing it leaves the shared one intact.
    if (g_hwDevice != nullptr && !g_softwareBackend.load()) {
        d->ctx->hw_device_ctx = av_buffer_ref(g_hwDevice);
        d->ctx->get_format = PickHardwareFormat;
    }
    if (avcodec_open2(d->ctx, codec, nullptr) < 0) {
        FreeDecoder(d);
        return kVDADecoderConfigurationError;
    }
    *decoderOut = d;
    return kVDADecoderNoErr;
}

// Queues one sample and normally calls no callback; pictures come out with VDADecoderFlush. Only
// when the codec accepts no more input are waiting pictures emitted here, to make room for a
// second try.
OSStatus VDADecoderDecode(VDADecoder d, uint32_t, const uint8_t* data, int32_t length, void*)
{
    if (d == nullptr || data == nullptr || length <= 0) return kVDADecoderDecoderFailedErr;
    av_packet_unref(d->packet);
    if (av_new_packet(d->packet, length) < 0) return kVDADecoderDecoderFailedErr;
    // Copying into the packet gives the data the padding libavcodec needs and lets the caller
    // reuse its buffer on return.
    std::memcpy(d->packet->data, data, length);
    int ret = avcodec_send_packet(d->ctx, d->packet);
    if (ret == AVERROR(EAGAIN)) {
        EmitPictures(d);
        ret = avcodec_send_packet(d->ctx, d->packet);
    }
    av_packet_unref(d->packet);
    return ret < 0 ? kVDADecoderDecoderFailedErr : kVDADecoderNoErr;
}

OSStatus VDADecoderFlush(VDADecoder d, uint32_t flags)
{
    if (d == nullptr) return kVDADecoderDecoderFailedErr;
    // With the emit flag, finished pictures are delivered and decoding can go on. Without it,
    // pending pictures and reference frames are dropped, as for a seek, so the next sample should
    // be a key frame.
    if (flags & kVDADecoderFlush_EmitFrames) return EmitPictures(d);
    avcodec_flush_buffers(d->ctx);
    return kVDADecoderNoErr;
}

// Pictures not yet emitted are lost, while pixel buffers the callback retained stay valid because
// they are separate copies.
OSStatus VDADecoderDestroy(VDADecoder d)
{
    if (d == nullptr) return kVDADecoderDecoderFailedErr;
    FreeDecoder(d);
    return kVDADecoderNoErr;
}

CVPixelBufferRef CVPixelBufferRetain(CVPixelBufferRef buffer)
{
    if (buffer) buffer->refs.fetch_add(1);
    return buffer;
}

void CVPixelBufferRelease(CVPixelBufferRef buffer)
{
    // fetch_sub returns the count before the decrement, so 1 means this was the last reference;
    // two threads releasing at once cannot both see it.
    if (buffer == nullptr || buffer->refs.fetch_sub(1) != 1) return;
    std::free(buffer->bytes);
    delete buffer;
}

// The bytes are ordinary memory for the buffer's whole life, so there is nothing to map; locking
// only refuses null and excludes no other thread.
OSStatus CVPixelBufferLockBaseAddress(CVPixelBufferRef buffer, uint64_t)
{
    return buffer ? kVDADecoderNoErr : kVDADecoderDecoderFailedErr;
}

OSStatus CVPixelBufferUnlockBaseAddress(CVPixelBufferRef buffer, uint64_t)
{
    return buffer ? kVDADecoderNoErr : kVDADecoderDecoderFailedErr;
}

size_t CVPixelBufferGetWidth(CVPixelBufferRef buffer)
{
    return buffer ? size_t(buffer->width) : 0;
}

size_t CVPixelBufferGetHeight(CVPixelBufferRef buffer)
{
    return buffer ? size_t(buffer->height) : 0;
}

// Points at the planar description, not at pixels: readers convert the big-endian offsets and add
// them to this address to find the planes.
void* CVPixelBufferGetBaseAddress(CVPixelBufferRef buffer)
{
    return buffer ? buffer->bytes : nullptr;
}

}  // extern "C"
