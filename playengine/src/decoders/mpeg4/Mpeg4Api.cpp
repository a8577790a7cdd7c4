// The exported MP4_Dec_* interface, the watermark controls and the core's
// set-up and operation dispatch.
#include <cstring>

#include "Mpeg4Types.h"
#include "decoders/common/IntegerIdct.h"

namespace mpeg4 {

// One table shared by all decoders in the process. It stays zeroed until MPEG4_DEC_xvid_init fills
// it, and MP4_Dec_Open reads a null idct as a sign that set-up has not run.
Routines g_routines = {};

namespace {

enum { OP_DECODE = 0, OP_CREATE = 1, OP_DESTROY = 2, OP_WATERMARK = 255 };
enum { WM_STOP = 0, WM_START = 1, WM_GET = 2, WM_RESET = 3 };
enum : uint32_t { FLAG_FORCE = 0x80000000u, FLAG_QUERY = 0x40000000u, FLAG_SIMD = 0x80 };

void EmmsNone() {}

// Leaves wm_enabled and wm_length alone, so a reset in the middle of collecting goes on under the
// length already known; WM_START clears the length itself.
void ClearCollected(DECODER* dec)
{
    dec->wm_state = dec->wm_bit_count = 0;
    dec->wm_bit_buf = dec->wm_tag = 0;
    dec->wm_extra = dec->wm_received = 0;
    if (dec->wm_payload) std::memset(dec->wm_payload, 0, 128);
}

int Watermark(DECODER* dec, int op, MPEG4_DEC_WATERMARK_INFO* info)
{
    switch (op) {
    case WM_STOP:
        dec->wm_enabled = 0;
        return 0;
    case WM_START:
        ClearCollected(dec);
        dec->wm_length = 0;
        dec->wm_enabled = 1;
        return 0;
    case WM_RESET:
        ClearCollected(dec);
        return 0;
    case WM_GET:
        // Nothing is handed out before wm_state reaches 2, and info is then left untouched.
        if (info == nullptr || dec->wm_state < 2) return -1;
        info->tag = dec->wm_tag;
        info->length = dec->wm_length;
        info->extra = dec->wm_extra;
        info->received = dec->wm_received;
        // The caller's payload buffer needs room for wm_received bytes; with a null payload the
        // counts are still delivered.
        if (info->payload && dec->wm_payload) std::memcpy(info->payload, dec->wm_payload, dec->wm_received);
        return 0;
    default:
        return -1;
    }
}

}  // namespace

int MPEG4_DEC_xvid_init(void*, int, INIT_PARAM* param)
{
    param->api_version = 0x00020001;
    param->core_build = 1000;
    const uint32_t asked = uint32_t(param->cpu_flags);
    // Without the force bit the request is replaced: 0 is reported back as 0x80, while 0x80000001
    // comes back unchanged.
    const uint32_t flags = (asked & FLAG_FORCE) ? asked : FLAG_SIMD;
    param->cpu_flags = int32_t(flags);
    // A query ends here, with the flags reported but no tables built and g_routines as it was.
    if (asked & FLAG_QUERY) return 0;
    MPEG4_DEC_init_vlc_tables();
    Routines r{};
    r.idct = qxplay::IntegerIdct;
    r.emms = EmmsNone;
    InstallPlainDequant(r);
    InstallPlainPictureRoutines(r);
    // There are no packed forms: the SIMD choice installs the plain ones,
    // which give the same results.
    g_routines = r;
    return 0;
}

// The operation decides what param1 and param2 point to, and handle is not used for OP_CREATE.
// Failure is any non-zero value: creation gives 1, the others negative codes.
int MPEG4_DEC_xvid_decore(void* handle, int operation, void* param1, void* param2)
{
    auto* dec = static_cast<DECODER*>(handle);
    switch (operation) {
    case OP_DECODE:
        return MPEG4_DEC_decoder_decode(dec, static_cast<FRAME*>(param1), static_cast<DEC_OUTPUT_PARAM*>(param2));
    case OP_CREATE:
        return MPEG4_DEC_decoder_create(static_cast<CREATE_PARAM*>(param1));
    case OP_DESTROY:
        return MPEG4_DEC_decoder_destroy(dec);
    case OP_WATERMARK:
        return Watermark(dec, *static_cast<int32_t*>(param1), static_cast<MPEG4_DEC_WATERMARK_INFO*>(param2));
    default:
        return -1;
    }
}

}  // namespace mpeg4

using namespace mpeg4;

namespace {

int WatermarkCall(void* handle, int32_t op, MPEG4_DEC_WATERMARK_INFO* info = nullptr)
{
    if (handle == nullptr) return -1;
    return MPEG4_DEC_xvid_decore(handle, OP_WATERMARK, &op, info);
}

}  // namespace

extern "C" {

int MP4_Dec_Init(int cpu_flags)
{
    INIT_PARAM param{cpu_flags, 0, 0};
    MPEG4_DEC_xvid_init(nullptr, 0, &param);
    return 0;
}

void MP4_Dec_DeInit(void) {}

void* MP4_Dec_Open(DEC_OPEN_PARAM* param)
{
    if (param == nullptr || g_routines.idct == nullptr) return nullptr;
    CREATE_PARAM create{param->nWidth, param->nHeight, nullptr};
    // Width or height 0 is accepted here; MPEG4_DEC_decoder_create then takes 2000 until a video
    // object layer gives the real size.
    if (MPEG4_DEC_xvid_decore(nullptr, OP_CREATE, &create, nullptr) != 0) return nullptr;
    return create.handle;
}

void MP4_Dec_Close(void* handle)
{
    if (handle) MPEG4_DEC_xvid_decore(handle, OP_DESTROY, nullptr, nullptr);
}

int MP4_Dec_Decode(void* handle, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out)
{
    if (handle == nullptr || in == nullptr || out == nullptr || in->pRef == nullptr || in->pData == nullptr ||
        in->nLen < 0)
        return -1;
    auto* dec = static_cast<DECODER*>(handle);
    FRAME frame{in->pRef, in->pData, in->nLen, in->nDecodeMode, dec->width, dec->height};
    const int ret = MPEG4_DEC_xvid_decore(handle, OP_DECODE, &frame, out);
    // There was no picture to show, which is not an error: the whole input counts as used so that
    // the caller moves on to new data.
    if (ret == -2) {
        out->nIsUseful = 0;
        return in->nLen;
    }
    if (ret < 0) return ret;
    // MPEG4_DEC_decoder_decode has replaced the input length with the bytes it consumed, so the
    // caller can pass the remainder in a further call.
    return frame.length;
}

int MP4_Dec_WaterMark_Start(void* handle)
{
    return WatermarkCall(handle, WM_START);
}

int MP4_Dec_WaterMark_Close(void* handle)
{
    // Stopping keeps what was collected, so MP4_Dec_WaterMark_Get still works afterwards.
    return WatermarkCall(handle, WM_STOP);
}

int MP4_Dec_WaterMark_Reset(void* handle)
{
    return WatermarkCall(handle, WM_RESET);
}

int MP4_Dec_WaterMark_Get(void* handle, MPEG4_DEC_WATERMARK_INFO* info)
{
    if (info == nullptr) return -1;
    return WatermarkCall(handle, WM_GET, info);
}

}  // extern "C"
