/*
 * Picks the decoder adapter for a stream, opens it on a key frame and replaces it when format,
 * settings or engine change. DecodeBegin does that work before each frame and also supplies the
 * target frame; Decode then runs the adapter. Setters called in between mostly raise m_bReCreate,
 * which closes the decoder at the next DecodeBegin, or m_bReopenAtKeyFrame, which waits for a key
 * frame. Settings and the decode key outlive the decoder, so CreateDecode can give them to the
 * next one.
 */
#include "VideoDecode.h"

#include "RefFramePool.h"

#include <cstring>
#include <new>

#include "H264MacHWDecode.h"
#include "H26LDecoder.h"
#include "Logger.h"
#include "OwnVideoDecoders.h"
#include "SoftwareVideoDecoders.h"
#include "svac/QXSvacDecode.h"

namespace qxplay {

namespace {

bool IsH264(int type)
{
    return type == VIDEO_ENCODE_H264 || type == VIDEO_ENCODE_H264_B || type == VIDEO_ENCODE_H264_C;
}

// The adapter of each encode type.
IVideoDecode* CreateAdapter(int encodeType, int engine)
{
    if (encodeType == VIDEO_ENCODE_MPEG4) return new (std::nothrow) Mpeg4Decoder;
    if (encodeType == VIDEO_ENCODE_MJPEG) return new (std::nothrow) MjpegDecode;
    if (IsH264(encodeType)) {
        // The engine choice matters for H.264 alone; the other types have one adapter each.
        if (engine == DECODE_ENGINE_HW) return new (std::nothrow) CH264MACHWDecode;
        QXPLAY_LOG(5, "Create h264Decoder DECODE_SW");
        return new (std::nothrow) H264VideoDecoder;
    }
    if (encodeType == VIDEO_ENCODE_H265) return new (std::nothrow) H265VideoDecoder;
    if (encodeType == VIDEO_ENCODE_SVAC) return new (std::nothrow) CQXSvacDecode;
    if (encodeType == VIDEO_ENCODE_H26L) return new (std::nothrow) H26LDecoder;
    return nullptr;
}

bool IsDecodeOrderKeyFrame(int subType)
{
    return subType == 18 || subType == 20;
}

}  // namespace

CVideoDecode::CVideoDecode() = default;

CVideoDecode::~CVideoDecode()
{
    // The play graph closes the stage first; a decoder left open is closed here
    // rather than leaked.
    if (m_pDecode) Close();
    delete[] m_pDecodeKey;
}

int CVideoDecode::FastRender(DEC_OUTPUT_PARAM* picture, __SF_RECT* area)
{
    CSFAutoMutexLock lock(m_mutex);
    if (m_pDecode == nullptr) return 0;
    // Starts as null because an adapter without this interface may leave it untouched.
    IDecodeSurface* surface = nullptr;
    m_pDecode->QueryInterface(IID_DecodeSurface, reinterpret_cast<void**>(&surface));
    return surface ? surface->Render(picture, area) : 0;
}

int CVideoDecode::SetInt32(int code, int value)
{
    switch (code) {
    case DEC_OPT_THREAD_NUM: return SetThreadNum(value);
    case DEC_OPT_STRATEGY: return SetDecodeStrategy(value);
    case DEC_OPT_FRAME_CHOICE: return ChooseFrame(value);
    case DEC_OPT_DIRECTION: return SetDirection(value);
    case DEC_OPT_DECODE_ENGINE: return SetDecodeEngine(value);
    default: return 0;
    }
}

int CVideoDecode::SetThreadNum(int n)
{
    if (n < 0) return -1;
    const int type = m_stOpenParam.nEncodeType;
    // A new count needs a new decoder, which can start only on a key frame, so the open one runs
    // on until then. Other types, the hardware engine and a decoder opened on subtype 18 are not
    // reopened for it; the count is stored for the next one.
    if (m_pDecode != nullptr && n != m_nThreadNum && m_nKeyFrameType != 18 && m_nDecodeEngine == DECODE_ENGINE_SW &&
        (IsH264(type) || type == VIDEO_ENCODE_H265))
        m_bReopenAtKeyFrame = 1;
    m_nThreadNum = n;
    return 1;
}

int CVideoDecode::SetDecodeStrategy(int s)
{
    // Refused while a decoder is open.
    if (m_pDecode != nullptr || s < 0) return 0;
    m_nDecodeStrategy = s;
    m_bReCreate = 1;
    return 1;
}

int CVideoDecode::ChooseFrame(int c)
{
    if (c != PLAY_FRAME_CHOICE_BASE && c != PLAY_FRAME_CHOICE_ENHANCEMENT) return 0;
    {
        CSFAutoMutexLock lock(m_mutex);
        if (m_pDecode) m_pDecode->SetInt32(DEC_OPT_FRAME_CHOICE, c);
    }
    // Kept as well as passed on, so a decoder created later gets the same choice.
    m_nSvacFrame = c;
    return 1;
}

int CVideoDecode::SetDirection(int d)
{
    if (d != PLAY_DIRECTION_FORWARD && d != PLAY_DIRECTION_BACKWARD) return 0;
    // The exchange makes sure that only a real change closes the decoder. That happens at the next
    // DecodeBegin, whatever its frame, and frames are then refused until a key frame.
    if (m_nDirection.exchange(d) != d) m_bReCreate = 1;
    return 1;
}

int CVideoDecode::SetDecodeEngine(int e)
{
    if (e != DECODE_ENGINE_SW && !(e == DECODE_ENGINE_HW && CH264MACHWDecode::IsSupportMACHW())) return 0;
    // The running decoder goes on with the old engine up to the next key frame, so no frames are
    // lost in between.
    if (e != m_nDecodeEngine) m_bReopenAtKeyFrame = 1;
    m_nDecodeEngine = e;
    return 1;
}

bool CVideoDecode::SetDecodeKey(const unsigned char* key, unsigned int length)
{
    if (key == nullptr || length == 0) return false;
    CSFAutoMutexLock lock(m_mutex);
    // An unchanged key returns false, just like a failure, and is not sent to the decoder again.
    if (length == m_nDecodeKeyLen && m_pDecodeKey && std::memcmp(key, m_pDecodeKey, length) == 0) return false;
    // Copied before anything changes, so a failed allocation leaves the old key in force.
    unsigned char* copy = CSFSystem::DuplicateString(key, length);
    if (copy == nullptr) return false;
    if (m_pDecode) m_pDecode->SetBuffer(DEC_OPT_DECODE_KEY, key, int(length));
    delete[] m_pDecodeKey;
    m_pDecodeKey = copy;
    m_nDecodeKeyLen = length;
    return true;
}

// Keeps the key and the settings. CreateDecode calls this with m_mutex already held, so the mutex
// has to allow its owner to lock it again.
int CVideoDecode::Close()
{
    CSFAutoMutexLock lock(m_mutex);
    if (m_pDecode) {
        m_pDecode->Close();
        delete m_pDecode;
        m_pDecode = nullptr;
    }
    m_bReCreate = 0;
    m_bReopenAtKeyFrame = 0;
    m_stOpenParam = DEC_OPEN_PARAM{};
    return 1;
}

// Tells whether the open decoder can go on at this key frame: 1 keeps it, 0 has it replaced.
// Opened on subtype 18, it stays for 20 but not for 0; opened on 0, it stays for 0 but not for 18.
int CVideoDecode::CheckIFrame(__SF_FRAME_INFO* frame)
{
    const bool decodeOrderKey = IsDecodeOrderKeyFrame(frame->nFrameSubType);
    const bool openedOnNormal = m_nKeyFrameType == 0 || m_nKeyFrameType == 8;
    return decodeOrderKey ? (openedOnNormal ? 0 : 1) : (openedOnNormal ? 1 : 0);
}

bool CVideoDecode::OpenedForOther(const __SF_FRAME_INFO* frame) const
{
    return frame->nEncodeType != m_stOpenParam.nEncodeType || frame->nWidth != m_stOpenParam.nWidth ||
           frame->nHeight != m_stOpenParam.nHeight;
}

// A return of 0 makes DecodeBegin close the decoder. Frames that are not key frames pass if type
// and size match.
int CVideoDecode::CheckFrame(__SF_FRAME_INFO* frame)
{
    if (OpenedForOther(frame)) return 0;
    if (!CJudgeFrame::IsKeyFrame(frame)) return 1;
    TakeFrameKey(frame);
    return CheckIFrame(frame);
}

void CVideoDecode::TakeFrameKey(__SF_FRAME_INFO* frame)
{
    if (!CJudgeFrame::IsSVAC(frame) || frame->nSvacKeyLen == 0) return;
    // The stated length is capped at the array's size, so the copy never reads past bySvacKey.
    const unsigned int len = frame->nSvacKeyLen > sizeof frame->bySvacKey ? sizeof frame->bySvacKey : frame->nSvacKeyLen;
    SetDecodeKey(frame->bySvacKey, len);
}

int CVideoDecode::CreateDecode(__SF_FRAME_INFO* frame)
{
    CSFAutoMutexLock lock(m_mutex);
    QXPLAY_LOG(5, "CreateDecode type is %d", frame->nEncodeType);
    m_pDecode = CreateAdapter(frame->nEncodeType, m_nDecodeEngine);
    if (m_pDecode == nullptr) return -1;
    // Thread count and strategy have to come before Open, where the software adapters read them;
    // the key follows once Open has succeeded.
    m_pDecode->SetInt32(DEC_OPT_THREAD_NUM, m_nThreadNum);
    m_pDecode->SetInt32(DEC_OPT_STRATEGY, m_nDecodeStrategy);
    m_pDecode->SetInt32(DEC_OPT_FRAME_CHOICE, m_nSvacFrame);
    m_pDecode->SetCallBack(DEC_OPT_DEC_INFO_CALLBACK, m_pDecInfoCallback, nullptr);
    DEC_OPEN_PARAM param{frame->nWidth, frame->nHeight, frame->nEncodeType};
    const int ret = m_pDecode->Open(&param);
    if (ret < 0) {
        // Deletes the adapter, so m_pDecode is null again and DecodeBegin can try the software
        // engine.
        Close();
        return ret;
    }
    m_stOpenParam = param;
    // Remembered for the decoder's whole life: CheckIFrame compares later key frames with it, and
    // DecodeBegin takes the stream mode from it.
    m_nKeyFrameType = frame->nFrameSubType;
    if (m_pDecodeKey) m_pDecode->SetBuffer(DEC_OPT_DECODE_KEY, m_pDecodeKey, int(m_nDecodeKeyLen));
    return 1;
}

// Only answers and changes nothing, so it can be asked before DecodeBegin closes the decoder.
bool CVideoDecode::ReopensAt(const __SF_FRAME_INFO* frame) const
{
    if (m_pDecode == nullptr || frame == nullptr) return false;
    return (m_bReopenAtKeyFrame && CJudgeFrame::IsKeyFrame(frame)) || OpenedForOther(frame);
}

int CVideoDecode::DecodeBegin(__SF_FRAME_INFO* frame, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM*)
{
    if (frame == nullptr || in == nullptr) return -1;
    // Close clears both flags, so one request leads to one reopening.
    if (m_bReCreate.exchange(0) != 0 || (m_bReopenAtKeyFrame && CJudgeFrame::IsKeyFrame(frame))) Close();
    if (m_pDecode != nullptr && CheckFrame(frame) == 0) Close();
    if (m_pDecode == nullptr) {
        // Decoding can start only on a key frame; others are refused until one arrives.
        if (!CJudgeFrame::IsKeyFrame(frame)) return -1;
        // The key frame that opens a decoder brings its key along, or an
        // encrypted stream whose keys come only in its frames never decodes.
        TakeFrameKey(frame);
        int ret = CreateDecode(frame);
        if (ret < 0 && ret != -7 && m_nDecodeEngine != DECODE_ENGINE_SW) {
            QXPLAY_LOG(2, "Open HW Decoder Failed, DecodeType:%d. Switch to SW Decoder.", m_nDecodeEngine.load());
            // Stays on software for later streams too, until SetDecodeEngine asks for hardware
            // again. A result of -7 gets no second try.
            m_nDecodeEngine = DECODE_ENGINE_SW;
            ret = CreateDecode(frame);
            if (ret < 0) {
                QXPLAY_LOG(2, "Switch to SW Decoder, Open Failed.");
                return -1;
            }
        }
        if (ret < 0) return -1;
    }
    // A caller may bring its own target frame; the pool is then not touched.
    if (in->pRef == nullptr) {
        if (m_pGetRefFrame == nullptr) return -1;
        // SVAC frames get buffers of twice the width and height, so 1920x1080 asks for 3840x2160.
        const int scale = CJudgeFrame::IsSVAC(frame) ? 2 : 1;
        // A picture larger than any buffer is made for is not decoded.
        if (frame->nWidth != 0 && frame->nHeight != 0 &&
            !CRefFramePool::PictureFits(frame->nWidth * scale, frame->nHeight * scale))
            return -1;
        m_pGetRefFrame->ResetRefResolution(frame->nWidth * scale, frame->nHeight * scale);
        in->pRef = m_pGetRefFrame->GetRefFrame(nullptr, 1);
        if (in->pRef == nullptr) return -1;
    }
    // Depends on the key frame that opened the decoder, not on the current frame.
    if (IsDecodeOrderKeyFrame(m_nKeyFrameType)) in->nStreamMode = 3;
    return 1;
}

int CVideoDecode::Decode(__SF_FRAME_INFO* frame, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out)
{
    if (m_pDecode == nullptr) return -1;
    const int ret = m_pDecode->Decode(frame, in, out);
    if (ret < 0) {
        QXPLAY_LOG(2, "nRet:%d, pRef.index:%d, pOutParam.index:%d", ret, in && in->pRef ? in->pRef->index : -1,
                   out ? out->index : -1);
        // After an error the decoder is given up, and the next key frame opens a new one. One
        // opened on subtype 18 is kept.
        if (m_nKeyFrameType != 18) Close();
    }
    return ret;
}

int CVideoDecode::DecodeGetFrame(DEC_OUTPUT_PARAM* out, int reserved)
{
    if (m_pDecode == nullptr) return -1;
    IDecodeGetFrame* getFrame = nullptr;
    m_pDecode->QueryInterface(IID_DecodeGetFrame, reinterpret_cast<void**>(&getFrame));
    // An adapter without this interface yields -1, the same as no decoder.
    return getFrame ? getFrame->DecodeGetFrame(out, reserved) : -1;
}

int CVideoDecode::CatchPicFromSurface(DEC_OUTPUT_PARAM* picture, unsigned char* buffer, int size)
{
    // Only a useful picture that still has a surface can be copied, and only while a decoder is
    // open.
    if (picture == nullptr || picture->pSurface == nullptr || picture->nIsUseful != 1 || m_pDecode == nullptr)
        return 0;
    IDecodeSurface* surface = nullptr;
    m_pDecode->QueryInterface(IID_DecodeSurface, reinterpret_cast<void**>(&surface));
    return surface ? surface->CatchPicture(picture, buffer, size) : 0;
}

void CVideoDecode::ReleaseBuffer(DEC_OUTPUT_PARAM* picture, bool)
{
    if (picture == nullptr || picture->pSurface == nullptr || picture->nIsUseful != 1) return;
    // Keeps Close from deleting the decoder between the query and the release.
    CSFAutoMutexLock lock(m_mutex);
    IReleaseBuffer* release = nullptr;
    if (m_pDecode) m_pDecode->QueryInterface(IID_ReleaseBuffer, reinterpret_cast<void**>(&release));
    if (release)
        release->ReleaseBuffer(picture);
    else
        CH264MACHWDecode::ReleaseSurface(picture->pSurface);  // its decoder is gone: do not leak the buffer
}

}  // namespace qxplay
