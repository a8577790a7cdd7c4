#include "svac/QXSvacDecode.h"

#include <cstring>
#include <memory>
#include <new>

#include "Logger.h"
#include "SFPlatform.h"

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
    if (!L::s_fQXSvacDecGetCPUCaps || !L::s_fQXSvacDecInit || !L::s_fQXSvacDecDeInit || !L::s_fQXSvacDecOpen ||
        !L::s_fQXSvacDecClose || !L::s_fQXSvacDecDecode || !L::s_fQXSvacDecGetLastFrame)
        return -1;
    L::s_fQXSvacDecInit(L::s_fQXSvacDecGetCPUCaps());
    g_svacLoaded = true;
    return 1;
}

CQXSvacDecode::~CQXSvacDecode() { Close(); }

int CQXSvacDecode::SetInt32(int code, int value) {
    if (code != DEC_OPT_FRAME_CHOICE) return 0;
    m_nSvacFrame = value;
    return 1;
}

int CQXSvacDecode::SetBuffer(int code, const void* data, int length) {
    if (code != DEC_OPT_DECODE_KEY) return 0;
    return SetKey(static_cast<const unsigned char*>(data), length);
}

int CQXSvacDecode::SetCallBack(int code, void* callback, void*) {
    if (code != DEC_OPT_DEC_INFO_CALLBACK) return 0;
    m_pDecInfoCallback = static_cast<ISFDecInfoCallback*>(callback);
    return 1;
}

int CQXSvacDecode::SetKey(const unsigned char* key, int length) {
    if (!SvacLibrary::s_fQXSvacDecSetKey || !m_hDecoder || !key || length <= 0) return -1;
    return SvacLibrary::s_fQXSvacDecSetKey(m_hDecoder, key, length);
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
    if (!SvacLibrary::s_fQXSvacDecClose) return m_hDecoder ? -1 : 1;
    if (!m_hDecoder) return 1;
    try {
        SvacLibrary::s_fQXSvacDecClose(m_hDecoder);
    } catch (...) {
        QXPLAY_LOG(2, "velkor svac close base exception");
    }
    m_hDecoder = nullptr;
    return 1;
}

int CQXSvacDecode::QueryInterface(IVideoDecode_IID id, void** out) {
    if (id == IID_DecodeGetFrame && out) *out = static_cast<IDecodeGetFrame*>(this);
    return 0;
}

bool CQXSvacDecode::nal_get_unit(const uint8_t* data, int length, const uint8_t** unit, int* type, int* unitLength) {
    int start = -1;
    for (int i = 0; i + 5 <= length; ++i) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1) {
            start = i;
            break;
        }
    }
    if (start < 0) return false;
    int end = length;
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

// Copies a picture's plane into a pool frame buffer as rows of exactly the
// plane width; false when it would not fit.
bool copyPlane(uint8_t* dst, int64_t capacity, const uint8_t* src, int stride, int width, int height) {
    if (!dst || !src || width <= 0 || height <= 0 || stride < width || int64_t(width) * height > capacity) return false;
    for (int row = 0; row < height; ++row) std::memcpy(dst + int64_t(row) * width, src + int64_t(row) * stride, width);
    return true;
}

}  // namespace

int CQXSvacDecode::Decode(__SF_FRAME_INFO* frame, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out) {
    if (!SvacLibrary::s_fQXSvacDecDecode) {
        QXPLAY_LOG(2, "decoder inavailable!");
        return -1;
    }
    if (!in || !out || !m_hDecoder) {
        QXPLAY_LOG(2, "invaild param!");
        return -1;
    }
    QX_SVAC_PICTURE kept{};
    std::unique_ptr<uint8_t[]> extension(new (std::nothrow) uint8_t[QX_SVAC_EXTENSION_BYTES]());
    std::unique_ptr<DEC_EXT_INFO> info(new (std::nothrow) DEC_EXT_INFO());
    if (!extension || !info) return -1;
    int sum = 0;
    bool baseSeen = false;
    const uint8_t* cursor = in->pData;
    int rest = in->pData ? in->nLen : 0;
    const uint8_t* unit = nullptr;
    int type = 0, unitLength = 0;
    while (rest > 0 && nal_get_unit(cursor, rest, &unit, &type, &unitLength)) {
        QX_SVAC_INPUT input{unit, unitLength, 3, in->nOutputFormat};
        QX_SVAC_PICTURE picture{};
        std::memset(extension.get(), 0, 4);
        sum += SvacLibrary::s_fQXSvacDecDecode(m_hDecoder, &input, &picture, extension.get());
        if (picture.gotPicture && picture.layer == 0) {
            kept = picture;
            baseSeen = true;
        } else if (picture.gotPicture && picture.layer == 1 && (m_nSvacFrame == 1 || !baseSeen)) {
            kept = picture;
        }
        uint32_t marker;
        std::memcpy(&marker, extension.get(), 4);
        if (marker != 0 && m_pDecInfoCallback) {
            info->nEncodeType = frame ? frame->nEncodeType : 0;
            info->nLen = QX_SVAC_EXTENSION_BYTES;
            std::memcpy(info->data, extension.get(), QX_SVAC_EXTENSION_BYTES);
            m_pDecInfoCallback->OnDecInfoCallBack(info.get());
        }
        const int consumed = static_cast<int>(unit - cursor) + unitLength;
        cursor += consumed;
        rest -= consumed;
    }
    if (sum < 1) return -1;

    DEC_REF_FRAME* ref = in->pRef;
    if (kept.gotPicture) {
        if (!ref) return -1;
        const int w = kept.width, h = kept.height;
        if (!copyPlane(ref->pY, RefFrameLumaBytes(*ref), kept.y, kept.strideY, w, h) ||
            !copyPlane(ref->pU, RefFrameChromaBytes(*ref), kept.cb, kept.strideCb, w / 2, h / 2) ||
            !copyPlane(ref->pV, RefFrameChromaBytes(*ref), kept.cr, kept.strideCr, w / 2, h / 2))
            return -1;
    }
    if (ref) {
        out->pY = ref->pY;
        out->pU = ref->pU;
        out->pV = ref->pV;
        out->index = ref->index;
        if (ref->pState) *ref->pState = DEC_STATE_RELEASED;
    }
    out->nStrideY = out->nWidthY = kept.width;
    out->nStrideU = out->nWidthU = kept.width / 2;
    out->nStrideV = out->nWidthV = kept.width / 2;
    out->nHeightY = kept.height;
    out->nHeightU = out->nHeightV = kept.height / 2;
    out->nIsUseful = kept.gotPicture;
    return sum;
}

int CQXSvacDecode::DecodeGetFrame(DEC_OUTPUT_PARAM* out, int) {
    if (!SvacLibrary::s_fQXSvacDecGetLastFrame || !out || !m_hDecoder) return -1;
    QX_SVAC_PICTURE picture{};
    // The held-back picture of the chosen layer, so the last one of a stream
    // is delivered.
    if (SvacLibrary::s_fQXSvacDecGetLastFrame(m_hDecoder, m_nSvacFrame == 1 ? 1 : 0, &picture) < 0) return -1;
    out->pY = picture.y;
    out->pU = picture.cb;
    out->pV = picture.cr;
    out->nStrideY = picture.strideY;
    out->nStrideU = picture.strideCb;
    out->nStrideV = picture.strideCr;
    out->nWidthY = picture.width;
    out->nWidthU = out->nWidthV = picture.width / 2;
    out->nHeightY = picture.height;
    out->nHeightU = out->nHeightV = picture.height / 2;
    out->nIsUseful = picture.gotPicture;
    return picture.gotPicture ? 0 : 1;
}

}  // namespace qxplay
