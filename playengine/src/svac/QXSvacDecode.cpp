/*
 * Adapts the QX_SVAC decoder to the engine's video decode interface. Open binds the process-wide
 * function table and creates the handle that SetKey, Decode and DecodeGetFrame need, so it has to
 * come first. Decode cuts the input into units, feeds them one by one, keeps one picture out of
 * the two layers and copies it into the caller's pool frame as 8-bit 4:2:0. DecodeGetFrame asks
 * for a held-back picture instead and hands out the decoder's own planes without a copy.
 */
#include "svac/QXSvacDecode.h"

#include <cstring>
#include <memory>
#include <new>

#include "Logger.h"
#include "RefFrameReleases.h"
#include "SFPlatform.h"
#include "play/PlayApi.h"

namespace qxplay {

decltype(&QX_SVAC_Dec_GetVersion) SvacLibrary::s_fQXSvacDecGetVersion = nullptr;
decltype(&QX_SVAC_Dec_GetCPUCaps) SvacLibrary::s_fQXSvacDecGetCPUCaps = nullptr;
decltype(&QX_SVAC_Dec_Init) SvacLibrary::s_fQXSvacDecInit = nullptr;
decltype(&QX_SVAC_Dec_DeInit) SvacLibrary::s_fQXSvacDecDeInit = nullptr;
decltype(&QX_SVAC_Dec_Open) SvacLibrary::s_fQXSvacDecOpen = nullptr;
decltype(&QX_SVAC_Dec_Close) SvacLibrary::s_fQXSvacDecClose = nullptr;
decltype(&QX_SVAC_Dec_Decode) SvacLibrary::s_fQXSvacDecDecode = nullptr;
decltype(&QX_SVAC_Get_LastFrame) SvacLibrary::s_fQXSvacDecGetLastFrame = nullptr;
decltype(&QX_SVAC_Set_Key) SvacLibrary::s_fQXSvacDecSetKey = nullptr;

namespace {
bool g_svacLoaded = false;
CSFMutex g_svacLoadLock;
}  // namespace

// Returns 1 once bound and -1 while a required entry is empty. The lock is held throughout, so
// threads opening decoders at the same time still run the decoder's Init a single time.
int LoadQXSVACLibrary() {
    CSFAutoMutexLock lock(g_svacLoadLock);
    if (g_svacLoaded) return 1;
    using L = SvacLibrary;
    L::s_fQXSvacDecGetVersion = QX_SVAC_Dec_GetVersion;
    L::s_fQXSvacDecGetCPUCaps = QX_SVAC_Dec_GetCPUCaps;
    L::s_fQXSvacDecInit = QX_SVAC_Dec_Init;
    L::s_fQXSvacDecDeInit = QX_SVAC_Dec_DeInit;
    L::s_fQXSvacDecOpen = QX_SVAC_Dec_Open;
    L::s_fQXSvacDecClose = QX_SVAC_Dec_Close;
    L::s_fQXSvacDecDecode = QX_SVAC_Dec_Decode;
    L::s_fQXSvacDecGetLastFrame = QX_SVAC_Get_LastFrame;
    L::s_fQXSvacDecSetKey = QX_SVAC_Set_Key;
    // The version and key entries are not required here; SetKey tests its own entry before the
    // call.
    if (!L::s_fQXSvacDecGetCPUCaps || !L::s_fQXSvacDecInit || !L::s_fQXSvacDecDeInit || !L::s_fQXSvacDecOpen ||
        !L::s_fQXSvacDecClose || !L::s_fQXSvacDecDecode || !L::s_fQXSvacDecGetLastFrame)
        return -1;
    L::s_fQXSvacDecInit(L::s_fQXSvacDecGetCPUCaps());
    // Set last, so the early return above leaves it false and the next Open tries the binding
    // again.
    g_svacLoaded = true;
    return 1;
}

CQXSvacDecode::~CQXSvacDecode() { Close(); }

// Returns 1 when the option is taken and 0 for a code it does not handle. The value is read while
// decoding, so a change takes effect from the next call without reopening.
int CQXSvacDecode::SetInt32(int code, int value) {
    if (code != DEC_OPT_FRAME_CHOICE) return 0;
    m_nSvacFrame = value;
    return 1;
}

// An unhandled code gives 0, while a key refused for lack of a decoder or of data gives SetKey's
// -1.
int CQXSvacDecode::SetBuffer(int code, const void* data, int length) {
    if (code != DEC_OPT_DECODE_KEY) return 0;
    return SetKey(static_cast<const unsigned char*>(data), length);
}

// The pointer must have been an ISFDecInfoCallback pointer before it became void, because the cast
// back cannot adjust for another base class. Decode uses it later, so the object has to live until
// it is replaced; null switches the reports off.
int CQXSvacDecode::SetCallBack(int code, void* callback, void*) {
    if (code != DEC_OPT_DEC_INFO_CALLBACK) return 0;
    m_pDecInfoCallback = static_cast<ISFDecInfoCallback*>(callback);
    return 1;
}

int CQXSvacDecode::SetKey(const unsigned char* key, int length) {
    if (!SvacLibrary::s_fQXSvacDecSetKey || !m_hDecoder || !key || length <= 0) return -1;
    return SvacLibrary::s_fQXSvacDecSetKey(m_hDecoder, key, static_cast<unsigned int>(length));
}

int CQXSvacDecode::Open(DEC_OPEN_PARAM*) {
    if (LoadQXSVACLibrary() <= 0) {
        QXPLAY_LOG(2, "LoadQXSVACLibrary error!");
        return -1;
    }
    if (!SvacLibrary::s_fQXSvacDecOpen) {
        QXPLAY_LOG(2, "s_fQXSvacDecOpen is null!");
        return -1;
    }
    try {
        // An exception leaves an empty handle, so both kinds of failure leave through the same
        // check below.
        m_hDecoder = SvacLibrary::s_fQXSvacDecOpen();
    } catch (...) {
        QXPLAY_LOG(2, "Open velkor svac dec error!");
        m_hDecoder = nullptr;
    }
    if (!m_hDecoder) {
        QXPLAY_LOG(2, "m_pDecode is null while open success!");
        return -1;
    }
    return 1;
}

int CQXSvacDecode::Close() {
    // With no close function a live handle cannot be given back, which is the one case reported as
    // -1.
    if (!SvacLibrary::s_fQXSvacDecClose) return m_hDecoder ? -1 : 1;
    if (!m_hDecoder) return 1;
    try {
        SvacLibrary::s_fQXSvacDecClose(m_hDecoder);
    } catch (...) {
        QXPLAY_LOG(2, "velkor svac close base exception");
    }
    // Dropped even when the close call threw, so the destructor or a second Close does not pass
    // the same handle again.
    m_hDecoder = nullptr;
    return 1;
}

// The result is 0 whether or not the interface was found, and *out is then left alone, so a caller
// has to preset it to null and test it.
int CQXSvacDecode::QueryInterface(IVideoDecode_IID id, void** out) {
    if (id == IID_DecodeGetFrame && out) *out = static_cast<IDecodeGetFrame*>(this);
    return 0;
}

// Finds the first unit in data; the result begins with its three-byte start code and runs up to
// the next one or to the end. The type is four bits of the byte after the start code: 0x1C shifted
// right by two gives 7. Returns false, with the outputs unset, when no unit is found.
bool CQXSvacDecode::nal_get_unit(const uint8_t* data, int length, const uint8_t** unit, int* type, int* unitLength) {
    int start = -1;
    // The bound of five asks for the start code plus two more bytes, so the header byte read below
    // lies inside the data.
    for (int i = 0; i + 5 <= length; ++i) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1) {
            start = i;
            break;
        }
    }
    if (start < 0) return false;
    int end = length;
    // A following four-byte code 00 00 00 01 is matched at its second zero, so its first zero
    // stays at the end of this unit.
    for (int i = start + 3; i + 4 < length; ++i) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1) {
            end = i;
            break;
        }
    }
    *unit = data + start;
    *type = (data[start + 3] >> 2) & 15;
    *unitLength = end - start;
    return true;
}

namespace {

// One plane of a decoded picture into a pool frame buffer as 8-bit rows of
// exactly the plane width: 10-bit samples lose their two low bits, and rows
// are taken every `rowStep` rows (4:2:2 chroma becomes 4:2:0). False when
// it would not fit.
bool copyPlane(uint8_t* dst, int64_t capacity, const uint8_t* src, int stride, int width, int height, int rowStep,
               bool wide) {
    // The product is taken in 64 bits, so large dimensions cannot wrap around and pass the
    // capacity test.
    if (!dst || !src || width <= 0 || height <= 0 || int64_t(width) * height > capacity) return false;
    // The stride counts bytes, and a wide sample takes two: a 10-bit row of 640 samples needs at
    // least 1280.
    if (stride < width * (wide ? 2 : 1)) return false;
    for (int row = 0; row < height; ++row) {
        const uint8_t* line = src + int64_t(row) * rowStep * stride;
        uint8_t* out = dst + int64_t(row) * width;
        if (!wide) {
            std::memcpy(out, line, size_t(width));
            continue;
        }
        const auto* samples = reinterpret_cast<const uint16_t*>(line);
        // For example 1023 becomes 255 and 512 becomes 128.
        for (int x = 0; x < width; ++x) out[x] = uint8_t(samples[x] >> 2);
    }
    return true;
}

// The picture as the engine's 8-bit 4:2:0 pool frame: a luma-only picture
// gets neutral chroma.
bool copyPicture(const QX_SVAC_PICTURE& p, DEC_REF_FRAME& ref) {
    const int w = p.width, h = p.height;
    const bool wide = p.bit_depth > 8;
    if (!copyPlane(ref.pY, RefFrameLumaBytes(ref), p.plane[0], p.stride[0], w, h, 1, wide)) return false;
    const int cw = w / 2, ch = h / 2;
    if (p.chroma_format == 0) {
        if (!ref.pU || !ref.pV || int64_t(cw) * ch > RefFrameChromaBytes(ref)) return false;
        // 128 is the middle of the 8-bit chroma range and shows as grey.
        std::memset(ref.pU, 128, size_t(cw) * size_t(ch));
        std::memset(ref.pV, 128, size_t(cw) * size_t(ch));
        return true;
    }
    // Format 2 has full-height chroma, so rows 0, 2, 4 and so on are taken.
    const int rowStep = p.chroma_format == 2 ? 2 : 1;
    return copyPlane(ref.pU, RefFrameChromaBytes(ref), p.plane[1], p.stride[1], cw, ch, rowStep, wide) &&
           copyPlane(ref.pV, RefFrameChromaBytes(ref), p.plane[2], p.stride[2], cw, ch, rowStep, wide);
}

}  // namespace

// Returns the sum of the decoder's results over the units, or -1 when that sum is below 1 or the
// picture cannot be stored. Null or empty input runs no unit and so fails as well.
int CQXSvacDecode::Decode(__SF_FRAME_INFO* frame, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out) {
    if (!SvacLibrary::s_fQXSvacDecDecode) {
        QXPLAY_LOG(2, "decoder inavailable!");
        return -1;
    }
    if (!in || !out || !m_hDecoder) {
        QXPLAY_LOG(2, "invalid param!");
        return -1;
    }
    QX_SVAC_PICTURE kept{};
    std::unique_ptr<QX_SVAC_EXTENSION> extension(new (std::nothrow) QX_SVAC_EXTENSION());
    std::unique_ptr<DEC_EXT_INFO> info(new (std::nothrow) DEC_EXT_INFO());
    if (!extension || !info) return -1;
    int sum = 0;
    bool baseSeen = false;
    const uint8_t* cursor = in->pData;
    int rest = in->pData ? in->nLen : 0;
    const uint8_t* unit = nullptr;
    int type = 0, unitLength = 0;
    while (rest > 0 && nal_get_unit(cursor, rest, &unit, &type, &unitLength)) {
        // The layer mask 3 asks for both layers; the engine's output format is not the decoder's concern.
        QX_SVAC_INPUT input{unit, unitLength, 3};
        QX_SVAC_PICTURE picture{};
        // The extension is reused for each unit; a flag left from the one before would report the
        // same data twice.
        extension->flags = 0;
        sum += SvacLibrary::s_fQXSvacDecDecode(m_hDecoder, &input, &picture, extension.get());
        // A base picture replaces whatever was kept. An enhancement picture replaces it only if
        // that layer was chosen or no base picture has come yet, so with the base layer chosen,
        // base followed by enhancement keeps the base.
        if (picture.got_picture && picture.layer == 0) {
            kept = picture;
            baseSeen = true;
        } else if (picture.got_picture && picture.layer == 1 && (m_nSvacFrame == PLAY_FRAME_CHOICE_ENHANCEMENT || !baseSeen)) {
            kept = picture;
        }
        if (extension->flags != 0 && m_pDecInfoCallback) {
            info->nEncodeType = frame ? frame->nEncodeType : 0;
            info->nLen = QX_SVAC_EXTENSION_BYTES;
            std::memcpy(info->data, extension.get(), QX_SVAC_EXTENSION_BYTES);
            m_pDecInfoCallback->OnDecInfoCallBack(info.get());
        }
        // Counts the bytes skipped ahead of the start code too. A unit is at least three bytes
        // long, so the loop always moves on.
        const int consumed = static_cast<int>(unit - cursor) + unitLength;
        cursor += consumed;
        rest -= consumed;
    }
    if (sum < 1) return -1;

    DEC_REF_FRAME* ref = in->pRef;
    // A pool frame is needed only if there is a picture; without one the call can still succeed,
    // with zero sizes and nIsUseful 0.
    if (kept.got_picture && (!ref || !copyPicture(kept, *ref))) return -1;
    if (ref) {
        out->pY = ref->pY;
        out->pU = ref->pU;
        out->pV = ref->pV;
        out->index = ref->index;
        RefFrameReleases::Release(ref->pState);
    }
    // Strides equal widths because copyPlane packs the rows without padding.
    out->nStrideY = out->nWidthY = kept.width;
    out->nStrideU = out->nWidthU = kept.width / 2;
    out->nStrideV = out->nWidthV = kept.width / 2;
    out->nHeightY = kept.height;
    out->nHeightU = out->nHeightV = kept.height / 2;
    out->nIsUseful = kept.got_picture;
    return sum;
}

// Returns 0 with a picture, 1 when none is held back and -1 on failure, unlike Decode, where
// success is positive.
int CQXSvacDecode::DecodeGetFrame(DEC_OUTPUT_PARAM* out, int) {
    if (!SvacLibrary::s_fQXSvacDecGetLastFrame || !out || !m_hDecoder) return -1;
    QX_SVAC_PICTURE picture{};
    // The held-back picture of the chosen layer, so the last one of a stream
    // is delivered.
    if (SvacLibrary::s_fQXSvacDecGetLastFrame(m_hDecoder, m_nSvacFrame == PLAY_FRAME_CHOICE_ENHANCEMENT ? 1 : 0, &picture) < 0) return -1;
    out->pY = picture.plane[0];
    out->pU = picture.plane[1];
    out->pV = picture.plane[2];
    // These are the decoder's own strides, which can be larger than the widths, so readers must
    // step by stride.
    out->nStrideY = picture.stride[0];
    out->nStrideU = picture.stride[1];
    out->nStrideV = picture.stride[2];
    out->nWidthY = picture.width;
    out->nWidthU = out->nWidthV = picture.width / 2;
    out->nHeightY = picture.height;
    out->nHeightU = out->nHeightV = picture.height / 2;
    out->nIsUseful = picture.got_picture;
    return picture.got_picture ? 0 : 1;
}

}  // namespace qxplay
