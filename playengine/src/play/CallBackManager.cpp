#include "play/CallBackManager.h"

#include <cstring>
#include <new>

#include "Logger.h"

namespace qxplay {

CCallBackManager::CCallBackManager(int port) : m_nPort(port)
{
    for (auto& slot : m_slots) slot.store(nullptr);
    for (auto& flag : m_bRegionDraw) flag.store(0);
}

CCallBackManager::~CCallBackManager() = default;

int CCallBackManager::SetCallBack(int code, void* function, void* user)
{
    if (code < CB_CODE_FIRST || code > CB_CODE_LAST) return 0;
    std::lock_guard<std::mutex> guard(m_slotsLock);
    // Each pair is published whole, so a dispatch never sees a new function
    // with an old user pointer; replaced pairs live until the manager goes.
    std::unique_ptr<Slot> slot(new (std::nothrow) Slot{function, user});
    if (!slot) return 0;
    try {
        m_allSlots.push_back(std::move(slot));
    } catch (...) {
        return 0;
    }
    m_slots[code - CB_CODE_FIRST].store(m_allSlots.back().get(), std::memory_order_release);
    return 1;
}

CCallBackManager::Slot CCallBackManager::Get(int code) const
{
    const Slot* slot = m_slots[code - CB_CODE_FIRST].load(std::memory_order_acquire);
    return slot ? *slot : Slot{nullptr, nullptr};
}

bool CCallBackManager::HasCallBack(int code) const { return Get(code).function != nullptr; }

int CCallBackManager::SetInt32(int key, int value)
{
    if (key == CB_KEY_IVS_FRAME_ID) {
        m_nIvsFrameID = value;
        return 1;
    }
    if (key == CB_KEY_DEC_STREAM) return SetDecCBStream(static_cast<unsigned int>(value));
    return 0;
}

int CCallBackManager::SetDecCBStream(unsigned int stream)
{
    if (stream < PLAY_DECCB_VIDEO || stream > PLAY_DECCB_BOTH) return 0;
    m_nDecCBStream = static_cast<int>(stream);
    return 1;
}

int CCallBackManager::SetFileEndMsg(void* window, unsigned int message)
{
    m_hFileEndWnd = window;
    m_nFileEndMsg = message;
    return 1;
}

int CCallBackManager::SetEncChangeMsg(void* window, unsigned int message)
{
    m_hEncChangeWnd = window;
    m_nEncChangeMsg = message;
    return 1;
}

int CCallBackManager::RegisterDrawFunEx(int region, int enabled)
{
    if (region < 0 || region > 16) return 0;
    m_bRegionDraw[region] = enabled;
    return 1;
}

namespace {
int AudioDataType(int bits) { return bits == 8 ? PLAY_DATA_AUDIO8 : (bits == 16 ? PLAY_DATA_AUDIO16 : 0); }

void FillFrameTime(const __SF_FRAME_INFO& f, FRAME_INFO_EX& ex)
{
    ex.stFrameTime[0] = f.nYear;
    ex.stFrameTime[1] = f.nMonth;
    ex.stFrameTime[2] = 0;
    ex.stFrameTime[3] = f.nDay;
    ex.stFrameTime[4] = f.nHour;
    ex.stFrameTime[5] = f.nMinute;
    ex.stFrameTime[6] = f.nSecond;
    ex.stFrameTime[7] = f.nMilliSecond;
}

void FillVideoInfo(const __SF_FRAME_INFO& f, const DEC_OUTPUT_PARAM& p, FRAME_INFO& info)
{
    std::memset(&info, 0, sizeof info);
    info.nWidth = p.nWidthY;
    info.nHeight = p.nHeightY;
    info.nTimeStamp = static_cast<int32_t>(f.nTimeStamp);
    info.nDataType = PLAY_DATA_YUV420;
    info.nFrameRate = f.nFrameRate;
}

void FillVideoDecode(const DEC_OUTPUT_PARAM& p, FRAME_DECODE_INFO& d)
{
    std::memset(&d, 0, sizeof d);
    d.nFrameType = PLAY_FRAME_VIDEO;
    d.pPlane[0] = p.pY;
    d.pPlane[1] = p.pU;
    d.pPlane[2] = p.pV;
    d.nStride[0] = p.nStrideY;
    d.nStride[1] = p.nStrideU;
    d.nStride[2] = p.nStrideV;
    d.nWidth[0] = p.nWidthY;
    d.nWidth[1] = p.nWidthU;
    d.nWidth[2] = p.nWidthV;
    d.nHeight[0] = p.nHeightY;
    d.nHeight[1] = p.nHeightU;
    d.nHeight[2] = p.nHeightV;
}
}  // namespace

void CCallBackManager::FillAudioInfo(const __SF_FRAME_INFO& f, FRAME_INFO& info)
{
    std::memset(&info, 0, sizeof info);
    info.nTimeStamp = static_cast<int32_t>(f.nTimeStamp);
    info.nDataType = AudioDataType(f.nBitsPerSample);
    info.nFrameRate = f.nSamplesPerSec;
}

void CCallBackManager::FillVideoInfoEx(const __SF_FRAME_INFO& f, const DEC_OUTPUT_PARAM& p, FRAME_INFO_EX& ex)
{
    std::memset(&ex, 0, sizeof ex);
    ex.nFrameType = PLAY_FRAME_VIDEO;
    ex.nFrameID = f.nFrameID;
    ex.nTimeStamp = static_cast<int32_t>(f.nTimeStamp);
    ex.nWidth = p.nWidthY;
    ex.nHeight = p.nHeightY;
    ex.nFrameRate = f.nFrameRate;
    FillFrameTime(f, ex);
}

void CCallBackManager::FillAudioDecode(const __SF_FRAME_INFO& f, const __SF_AUDIO_DECODE& a, FRAME_DECODE_INFO& d,
                                       FRAME_INFO_EX& ex)
{
    std::memset(&d, 0, sizeof d);
    std::memset(&ex, 0, sizeof ex);
    d.nFrameType = PLAY_FRAME_AUDIO;
    d.pPcm = a.pPCM;
    d.nPcmLen = static_cast<int32_t>(a.nPCMLen);
    ex.nFrameType = PLAY_FRAME_AUDIO;
    ex.nFrameID = f.nFrameID;
    ex.nTimeStamp = static_cast<int32_t>(f.nTimeStamp);
    ex.nChannels = f.nChannels;
    ex.nBitsPerSample = f.nBitsPerSample;
    ex.nSamplesPerSec = f.nSamplesPerSec;
}

int CCallBackManager::OnVideoDecodeCallBack(__SF_FRAME_INFO* frame, DEC_OUTPUT_PARAM* picture, int choice)
{
    CCallbackGate::Pass pass(*m_gate, CCallbackGate::STAGE_PLAY);
    if (!pass) return 0;
    if (frame == nullptr || picture == nullptr || frame->nFrameType != SF_FRAME_TYPE_VIDEO || !WantsVideo()) return 0;
    FRAME_INFO info;
    Slot multi = Get(CB_MULTI_FRAME_DEC);
    if (multi.function) {
        FillVideoInfo(*frame, *picture, info);
        if (!m_decodeConvert.Convert(picture)) return 0;
        reinterpret_cast<void (*)(int, int, char*, int, FRAME_INFO*, void*, int)>(multi.function)(
            m_nPort, choice, reinterpret_cast<char*>(m_decodeConvert.GetData()), m_decodeConvert.GetSize(), &info,
            multi.user, 0);
    }
    Slot decode = Get(CB_DECODE);
    if (decode.function) {
        FRAME_DECODE_INFO d;
        FRAME_INFO_EX ex;
        FillVideoDecode(*picture, d);
        FillVideoInfoEx(*frame, *picture, ex);
        ex.bKeyFrame = CJudgeFrame::IsKeyFrame(frame) ? 1 : 0;
        reinterpret_cast<fDecodeCBFun>(decode.function)(m_nPort, &d, &ex, decode.user);
    }
    Slot dec = Get(CB_DEC);
    if (dec.function) {
        FillVideoInfo(*frame, *picture, info);
        if (!m_decodeConvert.Convert(picture)) return 0;
        reinterpret_cast<fDecCBFun>(dec.function)(m_nPort, reinterpret_cast<char*>(m_decodeConvert.GetData()),
                                                  m_decodeConvert.GetSize(), &info, dec.user, frame->nFrameID);
    }
    return 1;
}

int CCallBackManager::OnAudioDecodeCallBack(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* audio)
{
    CCallbackGate::Pass pass(*m_gate, CCallbackGate::STAGE_PLAY);
    if (!pass) return 0;
    if (frame == nullptr || audio == nullptr || frame->nFrameType != SF_FRAME_TYPE_AUDIO || !WantsAudio()) return 0;
    Slot decode = Get(CB_DECODE);
    if (decode.function) {
        FRAME_DECODE_INFO d;
        FRAME_INFO_EX ex;
        FillAudioDecode(*frame, *audio, d, ex);
        reinterpret_cast<fDecodeCBFun>(decode.function)(m_nPort, &d, &ex, decode.user);
    }
    Slot dec = Get(CB_DEC);
    if (dec.function) {
        FRAME_INFO info;
        FillAudioInfo(*frame, info);
        reinterpret_cast<fDecCBFun>(dec.function)(m_nPort, reinterpret_cast<char*>(audio->pPCM),
                                                  static_cast<int>(audio->nPCMLen), &info, dec.user, frame->nFrameID);
    }
    return 1;
}

int CCallBackManager::OnDisplayVideoCallBack(__SF_FRAME_INFO* frame, DEC_OUTPUT_PARAM* picture,
                                             DEC_OUTPUT_PARAM* second, int delay)
{
    CCallbackGate::Pass pass(*m_gate, CCallbackGate::STAGE_PLAY);
    if (!pass) return 0;
    if (frame == nullptr || picture == nullptr || picture->nWidthY <= 0 || picture->nHeightY <= 0 ||
        frame->nFrameType != SF_FRAME_TYPE_VIDEO || !WantsVideo())
        return 0;
    Slot visibleDecode = Get(CB_VISIBLE_DECODE);
    if (visibleDecode.function) {
        FRAME_DECODE_INFO d;
        FRAME_INFO_EX ex;
        FillVideoDecode(*picture, d);
        FillVideoInfoEx(*frame, *picture, ex);
        ex.nDelayTime = delay;
        reinterpret_cast<fDecodeCBFun>(visibleDecode.function)(m_nPort, &d, &ex, visibleDecode.user);
    }
    Slot visible = Get(CB_VISIBLE_DEC), display = Get(CB_DISPLAY), twin = Get(CB_DOUBLE_VISIBLE_DEC);
    if (!visible.function && !display.function && !twin.function) return 1;
    FRAME_INFO info;
    FillVideoInfo(*frame, *picture, info);
    if (!m_displayConvert.Convert(picture)) return 0;
    char* data = reinterpret_cast<char*>(m_displayConvert.GetData());
    const int size = m_displayConvert.GetSize();
    if (visible.function)
        reinterpret_cast<fDecCBFun>(visible.function)(m_nPort, data, size, &info, visible.user, frame->nFrameID);
    if (display.function)
        reinterpret_cast<fDisplayCBFun>(display.function)(m_nPort, data, size, info.nWidth, info.nHeight,
                                                          info.nTimeStamp, PLAY_DATA_YUV420, display.user);
    if (twin.function) {
        DEC_OUTPUT_PARAM empty;
        std::memset(&empty, 0, sizeof empty);
        DEC_OUTPUT_PARAM* other = second ? second : &empty;
        m_secondConvert.Convert(other);
        reinterpret_cast<void (*)(int, char*, int, int, int, char*, int, int, int, void*)>(twin.function)(
            m_nPort, data, size, picture->nWidthY, picture->nHeightY,
            reinterpret_cast<char*>(m_secondConvert.GetData()), m_secondConvert.GetSize(), other->nWidthY,
            other->nHeightY, twin.user);
    }
    return 1;
}

int CCallBackManager::OnDisplayAudioCallBack(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* audio)
{
    CCallbackGate::Pass pass(*m_gate, CCallbackGate::STAGE_PLAY);
    if (!pass) return 0;
    if (frame == nullptr || audio == nullptr || frame->nFrameType != SF_FRAME_TYPE_AUDIO || !WantsAudio()) return 0;
    Slot visibleDecode = Get(CB_VISIBLE_DECODE);
    if (visibleDecode.function) {
        FRAME_DECODE_INFO d;
        FRAME_INFO_EX ex;
        FillAudioDecode(*frame, *audio, d, ex);
        reinterpret_cast<fDecodeCBFun>(visibleDecode.function)(m_nPort, &d, &ex, visibleDecode.user);
    }
    Slot visible = Get(CB_VISIBLE_DEC);
    if (visible.function) {
        FRAME_INFO info;
        FillAudioInfo(*frame, info);
        reinterpret_cast<fDecCBFun>(visible.function)(m_nPort, reinterpret_cast<char*>(audio->pPCM),
                                                      static_cast<int>(audio->nPCMLen), &info, visible.user,
                                                      frame->nFrameID);
    }
    Slot sound = Get(CB_AUDIO);
    if (sound.function)
        reinterpret_cast<fAudioCBFun>(sound.function)(m_nPort, reinterpret_cast<char*>(audio->pPCM),
                                                      static_cast<int>(audio->nPCMLen),
                                                      static_cast<int>(frame->nTimeStamp),
                                                      AudioDataType(frame->nBitsPerSample), sound.user);
    return 1;
}

int CCallBackManager::OnAudioDecodeDataProcessCallBack(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* audio,
                                                       DECODE_DATA_PROCESS_INFO* info)
{
    CCallbackGate::Pass pass(*m_gate, CCallbackGate::STAGE_PLAY);
    if (!pass) return 0;
    if (!frame || !audio || !info || frame->nFrameType != SF_FRAME_TYPE_AUDIO || !WantsAudio() || !info->pOutBuffer ||
        info->nOutBufferSize == 0)
        return 0;
    Slot process = Get(CB_DECODE_DATA_PROCESS);
    if (!process.function) return 1;
    FRAME_DECODE_INFO d;
    FRAME_INFO_EX ex;
    FillAudioDecode(*frame, *audio, d, ex);
    reinterpret_cast<fDecodeDataProcessCBFun>(process.function)(m_nPort, &d, &ex, info, process.user);
    return 1;
}

int CCallBackManager::OnEncTypeChangeCallBack(__SF_FRAME_INFO* frame)
{
    CCallbackGate::Pass pass(*m_gate, CCallbackGate::STAGE_PLAY);
    if (!pass) return 1;
    if (frame == nullptr || !CJudgeFrame::IsKeyFrame(frame)) return 1;
    if (frame->nWidth == 0 || frame->nHeight == 0) return 0;
    if (frame->nWidth == m_nLastWidth && frame->nHeight == m_nLastHeight) return 1;
    Slot change = Get(CB_ENC_CHANGE);
    if (change.function) reinterpret_cast<fEncChangeCBFun>(change.function)(m_nPort, change.user);
    Slot changeEx = Get(CB_ENC_CHANGE_EX);
    if (changeEx.function)
        reinterpret_cast<fEncChangeCBFunEx>(changeEx.function)(m_nPort, changeEx.user, frame->nWidth, frame->nHeight);
    if (m_hEncChangeWnd) CSFSystem::SFPostMessage(m_hEncChangeWnd, m_nEncChangeMsg, m_nPort, m_nPort);
    m_nLastWidth = frame->nWidth;
    m_nLastHeight = frame->nHeight;
    return 1;
}

int CCallBackManager::OnFishEyeSizeChangeCallBack(int width, int height)
{
    CCallbackGate::Pass pass(*m_gate, CCallbackGate::STAGE_PLAY);
    if (!pass) return 1;
    Slot change = Get(CB_ENC_CHANGE);
    if (change.function) reinterpret_cast<fEncChangeCBFun>(change.function)(m_nPort, change.user);
    Slot changeEx = Get(CB_ENC_CHANGE_EX);
    if (changeEx.function) reinterpret_cast<fEncChangeCBFunEx>(changeEx.function)(m_nPort, changeEx.user, width, height);
    return 1;
}

int CCallBackManager::OnDemuxCallBackFunc(__SF_FRAME_INFO* frame)
{
    CCallbackGate::Pass pass(*m_gate, CCallbackGate::STAGE_PLAY);
    if (!pass) return 1;
    if (frame == nullptr) return 0;
    Slot demux = Get(CB_DEMUX);
    if (!demux.function) return 1;
    DEMUX_INFO info;
    std::memset(&info, 0, sizeof info);
    info.nFrameType = frame->nFrameType;
    info.nFrameSubType = frame->nFrameSubType == 8 ? PLAY_DEMUX_KEY_FRAME : frame->nFrameSubType + 1;
    info.nEncodeType = frame->nEncodeType;
    info.nFrameID = frame->nFrameID;
    info.nWidth = frame->nWidth;
    info.nHeight = frame->nHeight;
    info.nFrameRate = frame->nFrameRate;
    info.nYear = frame->nYear;
    info.nMonth = frame->nMonth;
    info.nDay = frame->nDay;
    info.nHour = frame->nHour;
    info.nMinute = frame->nMinute;
    info.nSecond = frame->nSecond;
    info.nTimeStamp = static_cast<int32_t>(frame->nTimeStamp);
    info.nChannels = frame->nChannels;
    info.nBitsPerSample = frame->nBitsPerSample;
    info.nSamplesPerSec = frame->nSamplesPerSec;
    DEMUX_FRAME_DATA data;
    std::memset(&data, 0, sizeof data);
    data.pHeader = frame->pHeader;
    data.nLength = static_cast<int32_t>(frame->nLength);
    data.pContent = frame->pContent;
    data.nFrameBodyLength = static_cast<int32_t>(frame->nFrameBodyLength);
    reinterpret_cast<fDemuxCBFun>(demux.function)(m_nPort, reinterpret_cast<char*>(frame->pHeader),
                                                  static_cast<int>(frame->nLength), &info, &data, demux.user);
    return data.bDropFrame == 1 ? 0 : 1;
}

int CCallBackManager::OnDigitalSignCallBack(int frameId, int result)
{
    CCallbackGate::Pass pass(*m_gate, CCallbackGate::STAGE_PLAY);
    if (!pass) return 1;
    Slot sign = Get(CB_DIGITAL_SIGN);
    if (sign.function) reinterpret_cast<fDigitalSignCBFun>(sign.function)(m_nPort, frameId, result, sign.user);
    return 1;
}

int CCallBackManager::OnWaterMarkCallBack(__SF_FRAME_INFO* frame)
{
    CCallbackGate::Pass pass(*m_gate, CCallbackGate::STAGE_PLAY);
    if (!pass) return 1;
    if (frame == nullptr) return 1;
    int verdict;
    // The stream parser's frame verdicts, told in the callers' terms.
    switch (frame->nFrameValid) {
    case 0: verdict = PLAY_WATERMARK_VERDICT_INTACT; break;
    case 2:
    case 3:
    case 4: verdict = PLAY_WATERMARK_VERDICT_DAMAGED; break;
    case 5: verdict = PLAY_WATERMARK_VERDICT_STRAY_TRAILER; break;
    case 7: verdict = PLAY_WATERMARK_VERDICT_FRAMES_LOST; break;
    case 8: verdict = PLAY_WATERMARK_VERDICT_MARK_FAILED; break;
    default: verdict = PLAY_WATERMARK_VERDICT_OTHER; break;
    }
    // Watermark data frames: sub-type 4 text, 5 JPEG and 6 BMP.
    int kind = PLAY_WATERMARK_NONE;
    if (frame->nFrameType == 3 && frame->nFrameValid == 0) {
        if (frame->nFrameSubType == 4) kind = PLAY_WATERMARK_TEXT;
        else if (frame->nFrameSubType == 5 || frame->nFrameSubType == 6) kind = PLAY_WATERMARK_PICTURE;
    }
    const int length = static_cast<int>(frame->nFrameBodyLength);
    char* content = reinterpret_cast<char*>(frame->pContent);
    Slot ex = Get(CB_WATERMARK_EX);
    if (ex.function) {
        const unsigned int time = FrameDateSeconds(*frame);
        reinterpret_cast<void (*)(int, char*, unsigned int, int, int, int, int, void*)>(ex.function)(
            m_nPort, content, time, kind, length, length, verdict, ex.user);
        return 0;
    }
    Slot plain = Get(CB_WATERMARK);
    if (plain.function) {
        reinterpret_cast<void (*)(char*, int, int, int, int, void*)>(plain.function)(content, kind, length, length,
                                                                                    verdict, plain.user);
        return 0;
    }
    return 1;
}

int CCallBackManager::OnOSDInfoCallBackFunc(__SF_FRAME_INFO* frame)
{
    CCallbackGate::Pass pass(*m_gate, CCallbackGate::STAGE_PLAY);
    if (!pass) return 1;
    if (frame == nullptr) return 0;
    Slot osd = Get(CB_OSD);
    if (osd.function)
        reinterpret_cast<void (*)(int, void*, int, void*)>(osd.function)(m_nPort, frame->pOSDInfo, frame->nOSDInfoLen,
                                                                          osd.user);
    return 1;
}

int CCallBackManager::OnFishEyeInfoCallback(__SF_FRAME_INFO* f)
{
    CCallbackGate::Pass pass(*m_gate, CCallbackGate::STAGE_PLAY);
    if (!pass) return 0;
    Slot fish = Get(CB_FISHEYE_INFO);
    if (f == nullptr || !fish.function) return 0;
    reinterpret_cast<void (*)(int, unsigned char, unsigned short, unsigned short, unsigned short, unsigned int,
                              unsigned int, unsigned char, unsigned char, unsigned char, void*)>(fish.function)(
        m_nPort, f->nFishEyeCorrectMode, f->nFishEyeRadius, f->nFishEyeCircleX, f->nFishEyeCircleY, f->nRatioWidth,
        f->nRatioHeight, f->nFishEyeGain, f->nFishEyeDenoiseLevel, f->nFishInstallStyle, fish.user);
    return 1;
}

int CCallBackManager::OnSensorInfoCallBack(__SF_FRAME_INFO* f)
{
    CCallbackGate::Pass pass(*m_gate, CCallbackGate::STAGE_PLAY);
    if (!pass) return 0;
    Slot sensor = Get(CB_SENSOR);
    if (f == nullptr || !sensor.function || f->nSensorCols * f->nSensorRows == 0 || f->pHeader == nullptr) return 0;
    // The block must lie inside the frame as it was parsed.
    if (static_cast<uint32_t>(f->nSensorInfoOffset) + f->nSensorInfoLength > f->nLength) return 0;
    reinterpret_cast<void (*)(int, unsigned char*, int, int, int, int, void*)>(sensor.function)(
        m_nPort, f->pHeader + f->nSensorInfoOffset, f->nSensorCols, f->nSensorRows, f->nWidth, f->nHeight,
        sensor.user);
    return 1;
}

namespace {
struct FileEndCall {
    fFileEndCBFun function;
    void* user;
    int port;
    // The thread never touches the manager: it keeps the port's gate alive
    // and goes through it for the play it ends, so that a stop or close of
    // that play keeps the callback out and a close waits for one running.
    std::shared_ptr<CCallbackGate> gate;
    unsigned int play;
};

void* FileEndThreadRoutine(void* argument)
{
    std::unique_ptr<FileEndCall> call(static_cast<FileEndCall*>(argument));
    CCallbackGate::Pass pass(*call->gate, CCallbackGate::STAGE_PLAY, call->play, true);
    if (pass && call->function) call->function(call->port, call->user);
    return nullptr;
}
}  // namespace

int CCallBackManager::OnFileEndCBFunc(__SF_PLAY_DIRECTION)
{
    CCallbackGate::Pass pass(*m_gate, CCallbackGate::STAGE_PLAY);
    if (!pass) return 1;
    if (m_hFileEndWnd) CSFSystem::SFPostMessage(m_hFileEndWnd, m_nFileEndMsg, m_nPort, m_nPort);
    Slot end = Get(CB_FILE_END);
    FileEndCall* call = new (std::nothrow)
        FileEndCall{reinterpret_cast<fFileEndCBFun>(end.function), end.user, m_nPort, m_gate, m_gate->CurrentPlay()};
    if (call == nullptr) return 1;
    CSFThread thread;
    if (!thread.CreateThread(0, &FileEndThreadRoutine, call, 0, nullptr, "qxplay-fileend")) {
        delete call;
        return 1;
    }
    thread.SetThreadDetachAttr();
    return 1;
}

int CCallBackManager::OnFileRefCallBackFunc(int result)
{
    CCallbackGate::Pass pass(*m_gate, CCallbackGate::STAGE_FILE);
    if (!pass) return 1;
    Slot ref = Get(CB_FILE_REF);
    if (ref.function) reinterpret_cast<fFileRefCBFun>(ref.function)(m_nPort, ref.user);
    Slot refEx = Get(CB_FILE_REF_EX);
    if (refEx.function) reinterpret_cast<fFileRefCBFunEx>(refEx.function)(m_nPort, result, refEx.user);
    return 1;
}

int CCallBackManager::OnFileIndexProgressCallBack(float progress)
{
    CCallbackGate::Pass pass(*m_gate, CCallbackGate::STAGE_FILE);
    if (!pass) return 1;
    Slot slot = Get(CB_FILE_INDEX_PROGRESS);
    if (slot.function) reinterpret_cast<fIndexProgressCBFun>(slot.function)(m_nPort, progress, slot.user);
    return 1;
}

int CCallBackManager::OnFileTimeDoneCallBack(unsigned int begin, unsigned int end)
{
    CCallbackGate::Pass pass(*m_gate, CCallbackGate::STAGE_FILE);
    if (!pass) return 1;
    Slot slot = Get(CB_FILE_TIME);
    if (slot.function) reinterpret_cast<fFileTimeCBFun>(slot.function)(m_nPort, begin, end, slot.user);
    return 1;
}

int CCallBackManager::OnAnalyzePositionCallback(__DATETIME_INFO* datetime)
{
    CCallbackGate::Pass pass(*m_gate, CCallbackGate::STAGE_FILE);
    if (!pass) return 1;
    Slot slot = Get(CB_ANALYZE_POSITION);
    if (slot.function) reinterpret_cast<fAnalyzePositionCBFun>(slot.function)(m_nPort, datetime, slot.user);
    return 1;
}

int CCallBackManager::OnFileInfoFrameCallback(void* image, void* frame)
{
    CCallbackGate::Pass pass(*m_gate, CCallbackGate::STAGE_FILE);
    if (!pass) return 1;
    using fFileInfoFrameCBFun = int (*)(int port, void* image, void* frame, void* user);
    Slot slot = Get(CB_FILE_INFO_FRAME);
    if (slot.function) reinterpret_cast<fFileInfoFrameCBFun>(slot.function)(m_nPort, image, frame, slot.user);
    return 1;
}

int CCallBackManager::OnCutRecordProgress(int percent)
{
    CCallbackGate::Pass pass(*m_gate, CCallbackGate::STAGE_FILE);
    if (!pass) return 1;
    Slot slot = Get(CB_PERCENT);
    if (slot.function) reinterpret_cast<fPercentCBFun>(slot.function)(m_nPort, percent, slot.user);
    return 1;
}

int CCallBackManager::OnAVIConvertCallbackFunc(int kind, int* reopen, char* path)
{
    CCallbackGate::Pass pass(*m_gate, CCallbackGate::STAGE_FILE);
    if (!pass) return 1;
    Slot slot = Get(CB_AVI_CONVERT);
    if (slot.function) reinterpret_cast<fAVIConvertCBFun>(slot.function)(m_nPort, kind, slot.user, reopen, path);
    return 1;
}

int CCallBackManager::OnRecordDataCallBack(unsigned char* data, int length, long long position)
{
    CCallbackGate::Pass pass(*m_gate, CCallbackGate::STAGE_FILE);
    if (!pass) return 1;
    Slot slot = Get(CB_RECORD_DATA);
    if (slot.function)
        reinterpret_cast<fRecordDataCBFun>(slot.function)(m_nPort, data, length, position, slot.user);
    return 1;
}

int CCallBackManager::onVideoDraw(void*, void* view, void* region)
{
    CCallbackGate::Pass pass(*m_gate, CCallbackGate::STAGE_PLAY);
    if (!pass) return 0;
    Slot draw = Get(CB_DRAW), drawEx = Get(CB_DRAW_EX);
    // The overlays go under the user's drawing, in every region drawn.
    if (CIvsDrawer* drawer = m_pIvsDrawer.load()) drawer->DrawIvs(view);
    const intptr_t index = reinterpret_cast<intptr_t>(region);
    if (index == 0 && draw.function) reinterpret_cast<fDrawCBFun>(draw.function)(m_nPort, view, draw.user);
    if (index >= 0 && index <= 16 && m_bRegionDraw[index] && drawEx.function)
        reinterpret_cast<fDrawCBFunEx>(drawEx.function)(m_nPort, static_cast<int>(index), view, drawEx.user);
    return 0;
}

// What onVideoDraw would draw: overlays of an open IVS drawer, or a draw
// function that would be called for the region.
bool CCallBackManager::WillDraw(void* region)
{
    if (CIvsDrawer* drawer = m_pIvsDrawer.load())
        if (drawer->IsOpen()) return true;
    const intptr_t index = reinterpret_cast<intptr_t>(region);
    if (index == 0 && Get(CB_DRAW).function) return true;
    return index >= 0 && index <= 16 && m_bRegionDraw[index] && Get(CB_DRAW_EX).function;
}

int CCallBackManager::OnDecInfoCallBack(DEC_EXT_INFO* info)
{
    CCallbackGate::Pass pass(*m_gate, CCallbackGate::STAGE_PLAY);
    if (!pass) return 0;
    Slot slot = Get(CB_DEC_INFO);
    if (!slot.function || info == nullptr) return 0;
    DEC_EXT_INFO_DATA data;
    std::memset(&data, 0, sizeof data);
    data.nInfoType = info->nEncodeType;
    data.nInfoLength = info->nLen;
    data.pInfoData = info->data;
    reinterpret_cast<fDecInfoCBFun>(slot.function)(m_nPort, &data, slot.user, 0);
    return 1;
}

void CCallBackManager::CallIvs(const Slot& ivs, void* data, int type, int length, void* extra) const
{
    if (ivs.function)
        reinterpret_cast<fIVSCBFun>(ivs.function)(static_cast<char*>(data), type, length, m_nIvsFrameID, extra,
                                                  ivs.user);
}

int CCallBackManager::OnDataCallBackFunc(__SF_FRAME_INFO* frame)
{
    CCallbackGate::Pass pass(*m_gate, CCallbackGate::STAGE_PLAY);
    if (!pass) return 1;
    if (frame == nullptr || frame->nFrameValid != 0) return 1;
    Slot ivs = Get(CB_IVS);
    void* content = frame->pContent;
    const int length = static_cast<int>(frame->nFrameBodyLength);
    // Unless said otherwise the IVS function's extra argument is the IVS type.
    auto typed = [&](int type) { CallIvs(ivs, content, type, length, reinterpret_cast<void*>(intptr_t{type})); };
    // These kinds also go to the overlay drawer, after the IVS function.
    auto typedAndDrawn = [&](int type) {
        typed(type);
        if (CIvsDrawer* drawer = m_pIvsDrawer.load())
            drawer->InputIVSInfo(static_cast<char*>(content), type, length, m_nIvsFrameID,
                                 reinterpret_cast<void*>(intptr_t{type}));
    };
    switch (frame->nFrameSubType) {
    case 12: typedAndDrawn(PLAY_IVS_DATA_12); break;
    case 15: typedAndDrawn(PLAY_IVS_JSON); break;
    case 14: typedAndDrawn(PLAY_IVS_DATA_14); break;
    case 7:
        if (content != nullptr && length > 0) SP_ParseIVS(frame->pContent, length, SP_IVS_KIND_TRACK_EX, &cbIVS, this);
        break;
    case 11:
        m_nIvsFrameID = frame->nFrameID;
        if (content != nullptr && length > 0) {
            SP_ParseIVS(frame->pContent, length, SP_IVS_KIND_SEGMENTS, &cbIVS, this);
            if (frame->pContent[0] == 0xA1) typed(PLAY_IVS_TRACK_A1);
        }
        break;
    case 10: {
        Slot raw = Get(CB_DATA_SUBTYPE10);
        if (raw.function) reinterpret_cast<void (*)(char*, int, void*)>(raw.function)(
            static_cast<char*>(content), length, raw.user);
        typed(PLAY_IVS_DATA_10);
        break;
    }
    case 21: CallIvs(ivs, content, PLAY_IVS_DATA_21, length, frame->byParserTail); break;
    case 22: {
        unsigned char extra[6];
        std::memcpy(extra, &frame->nExtValue1, 2);
        std::memcpy(extra + 2, &frame->nExtValue2, 2);
        extra[4] = frame->nExtByte1;
        extra[5] = frame->nExtByte2;
        CallIvs(ivs, content, PLAY_IVS_DATA_22, length, extra);
        break;
    }
    default: break;
    }
    return 1;
}

int CCallBackManager::OnIVS(int parseType, void* data, int length)
{
    int type = 0;
    if (parseType == SP_IVS_TRACK_EX)
        type = PLAY_IVS_TRACK_EX;
    else if (parseType == SP_IVS_COMMON_OBJ)
        type = PLAY_IVS_COMMON_OBJECT;
    else
        return 1;
    if (CIvsDrawer* drawer = m_pIvsDrawer.load())
        drawer->InputIVSInfo(static_cast<char*>(data), type, length, m_nIvsFrameID,
                             reinterpret_cast<void*>(intptr_t{type}));
    CallIvs(Get(CB_IVS), data, type, length, reinterpret_cast<void*>(intptr_t{type}));
    return 1;
}

int CCallBackManager::cbIVS(SP_IVS_PARSE_TYPE parseType, void* data, int length, void* user)
{
    if (user == nullptr) return 1;
    return static_cast<CCallBackManager*>(user)->OnIVS(static_cast<int>(parseType), data, length);
}

}  // namespace qxplay
