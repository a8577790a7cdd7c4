// The road of a frame through the play graph: checks, decryption, decoding,
// queueing in the play method, and rendering when the play method releases it.
#include <cmath>
#include <cstring>

#include "Logger.h"
#include "play/EngineThread.h"
#include "play/PlayGraph.h"

namespace qxplay {

namespace {
// Rates come as floats, so an unset one is recognised by a tolerance of one millionth. The callers
// divide by the rate only when this answers false.
bool NearZero(float v) { return std::fabs(v) <= 0.000001f; }
}  // namespace

int CPlayGraph::onNetFrame(__SF_PLAY_DIRECTION direction, __SF_FRAME_INFO* frame)
{
    if (frame == nullptr) return 0;
    EnginePortScope scope(m_nPort);
    // Frames of raw streams are left out here because onNetData writes the bytes of raw data;
    // writing both would record them twice.
    if (m_recorder.GetOpenType() == 0 && !IsRawStream(frame->nStreamType)) m_recorder.Write(frame, nullptr, nullptr);
    __SF_AVINDEX_INFO record;
    // A network frame has no index entry, so one is made up for it and DealFrame can treat file
    // and network frames alike. The frame number and time are set to -1, as 0 could be taken for a
    // real value.
    std::memset(&record, 0, sizeof record);
    record.stFrameInfo = *frame;
    record.nVideoFrameNum = -1;
    record.nFrameTime = -1;
    record.nTime = FrameDateSeconds(*frame);
    DealFrame(direction, &record, 0);
    return 0;
}

int CPlayGraph::onNetData(unsigned char* data, unsigned int len, int rawFlag)
{
    if (m_recorder.GetOpenType() == 0 && rawFlag) m_recorder.Write(data, len);
    return 0;
}

int CPlayGraph::DealFrame(__SF_PLAY_DIRECTION direction, __SF_AVINDEX_INFO* record, int mode)
{
    __SF_FRAME_INFO* frame = &record->stFrameInfo;
    // A frame that fails the check goes no further, not even into the pre-record.
    if (!WaterMarkCheck(frame)) return 0;
    {
        // The lock covers only the pre-record pointer and its write. The braces end it before the
        // callbacks and the decoding below.
        CSFAutoMutexLock guard(m_graphLock);
        if (m_pPreRecord) m_pPreRecord->Write(frame);
    }
    if (mode == 2) {
        // Pictures the decoder still holds back from before the seek are
        // references at most: none of them is shown after it.
        for (auto& held : m_frameInfoTable) held.nFrameMode = 1;
        // The old pictures and sound go first and one picture is asked for afterwards, so that the
        // request is met by frames queued from here on.
        m_playMethod.Clear();
        m_audioRender.Clean();
        m_playMethod.PlayNextVideoFrames(1);
    }
    // The callback sees the frame before it is decrypted, and an answer of 0 ends the frame's way
    // here.
    if (!m_callBackManager.OnDemuxCallBackFunc(frame)) return 0;
    if (CJudgeFrame::IsKeyFrame(frame)) m_callBackManager.OnOSDInfoCallBackFunc(frame);
    if (frame->nFrameType == SF_FRAME_TYPE_VIDEO) m_callBackManager.SetInt32(CB_KEY_IVS_FRAME_ID, frame->nFrameID);
    // Any negative answer drops the frame, but only -1 and -2 are also reported as a failed
    // digital signature.
    const int aes = ProcessAes(frame);
    if (aes < 0) {
        if (aes == -1 || aes == -2) m_callBackManager.OnDigitalSignCallBack(frame->nFrameID, PLAY_DIGITAL_SIGN_FAILED);
        return -1;
    }
    if (ProcessThirdPartyDecrypt(frame) < 1) return -1;
    // The decoders' answers are not passed on: from here the result is 0, even for a frame that
    // could not be decoded.
    switch (frame->nFrameType) {
    case SF_FRAME_TYPE_VIDEO: DecodeVideo(direction, record, mode); break;
    case SF_FRAME_TYPE_AUDIO: DecodeAudio(direction, frame, mode); break;
    case 3: DecodeData(direction, frame, mode); break;
    default: break;
    }
    return 0;
}

int CPlayGraph::DecodeVideo(__SF_PLAY_DIRECTION direction, __SF_AVINDEX_INFO* record, int mode)
{
    QXPLAY_LOG(6, "nFrameID:%d", record->stFrameInfo.nFrameID);
    // The work is done on a copy because DecodeFrame may replace the record with that of an
    // earlier frame; the caller's entry stays as it was.
    __SF_AVINDEX_INFO copy = *record;
    copy.nFrameMode = mode;
    __SF_FRAME_INFO* frame = &copy.stFrameInfo;
    const int recordType = m_recorder.GetOpenType();
    // For these two types video is recorded as it came and neither decoded nor played.
    if (recordType == 1 || recordType == 2) {
        m_recorder.Write(frame, nullptr, nullptr);
        return 1;
    }
    // ThrowFrame is asked in every mode because it also sets the play method's throw flag, but
    // only frames of mode 0 may be skipped. Frames of other modes may still be needed as
    // references.
    if (ThrowFrame(direction, frame) == 1 && mode == 0) return -1;
    if (CheckFrame(frame) < 0) {
        // The play method is still told of a refused frame, by an entry with no picture and no
        // cost. The closing 0 sets it apart from the end mark that onFinished queues.
        m_playMethod.AddVideoFrame(direction, nullptr, &copy, 0, 0);
        return -1;
    }
    if (CJudgeFrame::IsKeyFrame(frame)) {
        m_callBackManager.OnFishEyeInfoCallback(frame);
        m_callBackManager.OnSensorInfoCallBack(frame);
        // With the picture adjustment off no frame is thrown, so above fourfold speed each one has
        // to be decoded in time. The thread number is raised at a key frame only, and a number
        // chosen by the caller is left alone.
        if (m_nStreamOpenMode != STREAM_MODE_REALTIME && m_nLargePicAdjustment == 0 && m_fSpeed > 4.01f &&
            !m_bCallerThreadNum)
            m_videoDecode.SetInt32(DEC_OPT_THREAD_NUM, CSFSystem::GetCPUCount(8));
    }
    if (CJudgeFrame::IsMultiDecode(frame)) {
        // For SVAC the frame's size is doubled each way before the reference is made: 960x540 asks
        // for 1920x1080.
        if (CJudgeFrame::IsSVAC(frame))
            m_playMethod.ResetRefResolution(frame->nWidth * 2, frame->nHeight * 2);
        else
            m_playMethod.ResetRefResolution(frame->nWidth, frame->nHeight);
        DEC_REF_FRAME* ref = m_playMethod.GetRefFrame(nullptr, 1);
        // On success nothing is queued here: the finished picture comes back through
        // OnMultiVideoDecodeFinished. Without a reference or a tile decoder the frame is queued
        // empty, like any other failure.
        if (ref && ProcessMultiDecode(direction, &copy, ref) == 1) {
            m_checkFrame.SetLastFrameSeq(frame, false);
            return 1;
        }
        m_playMethod.AddVideoFrame(direction, nullptr, &copy, 0, 0);
        return -1;
    }
    DEC_OUTPUT_PARAM picture;
    std::memset(&picture, 0, sizeof picture);
    // The decoder may hand out an earlier frame's picture (copy then holds
    // that frame's record); the sequence check goes on from the frame fed in.
    __SF_FRAME_INFO fed = *frame;
    frame = &fed;
    // A decoder closed for a changed setting, encoding or picture size would
    // take the pictures it still holds back with it: they are queued first,
    // ahead of this frame's.
    if (m_videoDecode.ReopensAt(frame)) FlushFrame(direction);
    int ret = DecodeFrame(&copy, &picture);
    // A decoder that holds pictures back hands out an earlier frame's
    // picture: whether it is only a reference is that frame's own mode.
    if (mode == 1 || mode == SF_FRAME_MODE_EDIT_HIDDEN || copy.nFrameMode == 1 ||
        copy.nFrameMode == SF_FRAME_MODE_EDIT_HIDDEN) {
        // This picture will not be queued, so its buffer has to go back to the decoder here.
        if (picture.nIsUseful) {
            m_videoDecode.ReleaseBuffer(&picture, false);
            m_checkFrame.SetLastFrameSeq(frame, true);
        }
        return 0;
    }
    if (ret > 0) {
        if (picture.nIsUseful == 0) return 1;
        if (m_recorder.GetOpenType() == RECORD_OPEN_RESIZED_AVI) {
            // Re-encoded into the file instead of shown.
            m_recorder.Write(&copy.stFrameInfo, &picture, nullptr);
            m_videoDecode.ReleaseBuffer(&picture, false);
        } else if (copy.stFrameInfo.nFrameSubType == 20) {
            // A frame of this sub-type is decoded but not queued, so its buffer is given back at
            // once.
            m_videoDecode.ReleaseBuffer(&picture, false);
        } else {
            m_playMethod.AddVideoFrame(direction, &picture, &copy, GetFrameCostTime(&copy.stFrameInfo), 0);
        }
        // The frame cost above is worked out with the sequence check's last number, so that number
        // moves on only afterwards.
        m_checkFrame.SetLastFrameSeq(frame, false);
        return 1;
    }
    // 0 is no error: the decoder took the frame but had no picture to give for it.
    if (ret == 0) return 1;
    // A stop takes the decoder's picture buffers away from a frame being
    // decoded: that is no fault of the stream, and leaves the stop's cause.
    if (m_bStop) return -1;
    QXPLAY_LOG(2, "video decode failed. ret:%d, FrameID:%d", ret, frame->nFrameID);
    m_nLastError = PLAY_ERR_VIDEO_DECODE;
    m_playMethod.AddVideoFrame(direction, nullptr, &copy, 0, 0);
    return -1;
}

// The frame's record is filed under the slot the decoder gives it and looked up again by the slot
// of the picture that comes out, so a late picture meets its own record. A positive result means a
// picture was handed over, 0 that there is none yet, a negative value a failure.
int CPlayGraph::DecodeFrame(__SF_AVINDEX_INFO* record, DEC_OUTPUT_PARAM* out)
{
    __SF_FRAME_INFO* frame = &record->stFrameInfo;
    DEC_INPUT_PARAM input;
    std::memset(&input, 0, sizeof input);
    input.pData = frame->pContent;
    input.nLen = static_cast<int32_t>(frame->nFrameBodyLength);
    input.nStreamMode = 1;
    input.nOutputFormat = 1;
    // Set only at normal speed, with a tolerance because the speed is a float; otherwise the field
    // keeps its 0.
    if (std::fabs(m_fSpeed - 1.0f) <= 0.000001f) input.nDecodeMode = static_cast<int32_t>(0x80000000u);
    DEC_OUTPUT_PARAM decoded;
    std::memset(&decoded, 0, sizeof decoded);
    int ret = m_videoDecode.DecodeBegin(frame, &input, &decoded);
    if (ret < 0) return ret;
    const int slot = input.pRef ? input.pRef->index : -1;
    // Filed before Decode, since the picture may come out at a later call. The table has 26
    // entries, so other slot numbers are left out.
    if (slot >= 0 && slot < 26) m_frameInfoTable[slot] = *record;
    ret = m_videoDecode.Decode(frame, &input, &decoded);
    if (ret > 0 && decoded.nIsUseful == 0) {
        QXPLAY_LOG(5, "decode video nIsUseful==0, seq:%d", frame->nFrameID);
        ResetVideoAlgorithm(frame, frame->nWidth);
        m_checkFrame.SetLastFrameSeq(frame, false);
        return 0;
    }
    if (ret <= 0) return ret;
    // Say this frame was filed in slot 3 and the decoder hands out slot 1: the record becomes that
    // of the earlier frame filed there, and the callbacks and the queue get its number and time.
    if (decoded.index != slot && decoded.index >= 0 && decoded.index < 26) *record = m_frameInfoTable[decoded.index];
    // Only pictures marked 1 are processed and shown to the decode callback. Other non-zero marks
    // pass through as they are, and RenderPicture later skips the algorithms for them.
    if (decoded.nIsUseful == 1) {
        if (ProcessYuvData(ret, &record->stFrameInfo, input, decoded, *out) < 0) {
            QXPLAY_LOG(2, "process yuv failed. FrameID:%d", record->stFrameInfo.nFrameID);
            m_checkFrame.SetLastFrameSeq(&record->stFrameInfo, false);
            return -2;
        }
        if (decoded.nWidthY > 0 && decoded.nHeightY > 0 && record->nFrameMode != SF_FRAME_MODE_EDIT_HIDDEN)
            m_callBackManager.OnVideoDecodeCallBack(&record->stFrameInfo, out, m_videoDecode.GetSvacFrame());
    } else {
        *out = decoded;
    }
    return ret;
}

int CPlayGraph::ProcessMultiDecode(__SF_PLAY_DIRECTION direction, __SF_AVINDEX_INFO* record, DEC_REF_FRAME* ref)
{
    // With either slice count 0 there are no tiles to decode, and the caller queues the frame
    // empty.
    if (record->stFrameInfo.nMSlice * record->stFrameInfo.nNSlice == 0) return 0;
    CMultiDecode* tiles = TileDecoder(true);
    if (tiles == nullptr) return 0;
    tiles->Decode(direction, record, ref);
    return 1;
}

CMultiDecode* CPlayGraph::TileDecoder(bool make)
{
    // The lock keeps two threads from each making a decoder. With make false the call only asks,
    // and the answer may be null; it is also null if memory runs out.
    std::lock_guard<std::mutex> guard(m_multiDecodeLock);
    if (!m_pMultiDecode && make) m_pMultiDecode.reset(new (std::nothrow) CMultiDecode(this));
    return m_pMultiDecode.get();
}

int CPlayGraph::OnMultiVideoDecodeFinished(__SF_PLAY_DIRECTION direction, __SF_AVINDEX_INFO* index,
                                           DEC_OUTPUT_PARAM* picture)
{
    if (index == nullptr || picture == nullptr) return 0;
    // Callback and queue both work on this copy, so a change the callback makes reaches the queue
    // but not the caller's structure.
    DEC_OUTPUT_PARAM copy = *picture;
    // The decode callback reads the picture before it is queued: once queued,
    // the render thread may show it and give its buffer back.
    m_callBackManager.OnVideoDecodeCallBack(&index->stFrameInfo, &copy, 1);
    m_playMethod.AddVideoFrame(direction, &copy, index, GetFrameCostTime(&index->stFrameInfo), 0);
    return 1;
}

int CPlayGraph::DecodeAudio(__SF_PLAY_DIRECTION direction, __SF_FRAME_INFO* frame, int mode)
{
    QXPLAY_LOG(6, "nFrameID:%d", frame->nFrameID);
    if (frame->nFrameValid != 0) {
        QXPLAY_LOG(4, "DecodeAudio failed. Error nFrameValid:%d", frame->nFrameValid);
        return -1;
    }
    // Sound without a sample rate, channel count or sample size is refused before it reaches the
    // decoder.
    if (frame->nSamplesPerSec == 0 || frame->nChannels == 0 || frame->nBitsPerSample == 0) {
        QXPLAY_LOG(4, "DecodeAudio failed. encode param is invalid.");
        return -1;
    }
    m_nAudioChannels = frame->nMultiAudioTotalChannels;
    __SF_AUDIO_DECODE audio;
    std::memset(&audio, 0, sizeof audio);
    if (m_audioDecode.Decode(frame, &audio) < 0) return -1;
    const int recordType = m_recorder.GetOpenType();
    // Unlike video, sound for these recording types is decoded first and the result handed over
    // with the frame. Sound of mode 1 is decoded but not queued; the callback below still gets it.
    if (recordType == 1 || recordType == 2) m_recorder.Write(frame, nullptr, &audio);
    else if (mode != 1) m_playMethod.AddAudioFrame(direction, frame, &audio);
    m_callBackManager.OnAudioDecodeCallBack(frame, &audio);
    return 1;
}

int CPlayGraph::DecodeData(__SF_PLAY_DIRECTION, __SF_FRAME_INFO* frame, int)
{
    if (frame->nFrameValid != 0) return -1;
    m_callBackManager.OnDataCallBackFunc(frame);
    return 1;
}

int CPlayGraph::GetFrameCostTime(__SF_FRAME_INFO* frame)
{
    if (frame == nullptr) return 0;
    // A rate of 0 would divide by zero below. The 25 is written back into the frame, so later
    // readers see it too.
    if (frame->nFrameRate == 0) frame->nFrameRate = 25;
    m_nCurFrameRate = frame->nFrameRate;
    m_fCurFrameRate = frame->fFrameRate;
    // The cost is in microseconds, and the exact rate goes first when there is one: 29.97 gives
    // 33366, while a bare 25 gives 40000.
    int cost = NearZero(frame->fFrameRate) ? 1000000 / frame->nFrameRate
                                           : static_cast<int>(1000000 / frame->fFrameRate);
    // Outside live play the time of missing frames is counted in: at 25 frames a second a step of
    // 3 costs 120000, so thinned playback keeps its pace.
    if (m_nStreamOpenMode != STREAM_MODE_REALTIME) cost *= m_checkFrame.CalcDeltaFrameSeq(frame);
    return cost;
}

// Answers 1 for a frame to skip and -1 for one to decode. Live streams are not thinned here.
int CPlayGraph::ThrowFrame(__SF_PLAY_DIRECTION, __SF_FRAME_INFO* frame)
{
    if (m_nStreamOpenMode == STREAM_MODE_REALTIME || frame->nFrameType != SF_FRAME_TYPE_VIDEO) return -1;
    const int adjust = m_nLargePicAdjustment;
    if (adjust == 0) {
        m_playMethod.SetThrowFrameFlag(0);
        return -1;
    }
    const float speed = m_fSpeed;
    // The number of frames due each second: 25 a second at eightfold speed makes 200.
    const float rateSpeed = static_cast<float>(m_nCurFrameRate.load()) * speed;
    if (adjust == 1) {
        const long long pixels = static_cast<long long>(frame->nWidth) * frame->nHeight;
        bool keep;
        // Larger pictures are thinned sooner. One of 1920x1080 has exactly 2073600 pixels and
        // falls in the middle group: at fourfold speed it is kept, while at eightfold speed and 25
        // frames a second 200 is above 120 and thinning starts.
        if (pixels > 2073600) keep = speed <= 2.01f || rateSpeed <= 60;
        else if (pixels >= 921600) keep = speed <= 4.01f || rateSpeed <= 120;
        else keep = speed <= 8.01f || rateSpeed <= 240;
        if (keep) {
            m_playMethod.SetThrowFrameFlag(0);
            return -1;
        }
    }
    // Reached when the limits above are passed, or at once for an adjustment other than 0 and 1.
    m_playMethod.SetThrowFrameFlag(1);
    switch (frame->nFrameSubType) {
    case 8: {
        // At 200 frames due a second the step is 5: numbers divisible by 5 are kept, and so is a
        // frame more than 5 past the last one, so uneven numbering cannot starve the picture.
        const int step = static_cast<int>(rateSpeed) / 50 + 1;
        if (frame->nFrameID % step == 0 || frame->nFrameID - m_checkFrame.getLastFrameSeq() > step) return -1;
        return 1;
    }
    case 0:
    case 18:
    case 19:
    case 20: return -1;
    default: return 1;
    }
}

// Takes out the pictures the decoder still holds, until it has none left, and treats each like a
// freshly decoded one. DecodeVideo calls it before a reopen and onFinished before the end mark.
void CPlayGraph::FlushFrame(__SF_PLAY_DIRECTION direction)
{
    for (;;) {
        DEC_OUTPUT_PARAM picture;
        // Cleared on each round, so that the last picture's mark cannot keep the loop going.
        std::memset(&picture, 0, sizeof picture);
        // The decoders answer a picture with a non-negative value and nIsUseful set.
        if (m_videoDecode.DecodeGetFrame(&picture, 0) < 0 || !picture.nIsUseful) break;
        if (picture.index < 0 || picture.index > 25) continue;
        __SF_AVINDEX_INFO record = m_frameInfoTable[picture.index];
        // A reference only, from before a seek or the edit's start.
        if (record.nFrameMode == 1 || record.nFrameMode == SF_FRAME_MODE_EDIT_HIDDEN) continue;
        if (m_recorder.GetOpenType() == RECORD_OPEN_RESIZED_AVI) {
            m_recorder.Write(&record.stFrameInfo, &picture, nullptr);
            // The recorder is done with the picture and nothing queues it, so the buffer goes back
            // here.
            m_videoDecode.ReleaseBuffer(&picture, false);
            continue;
        }
        // Before it is queued, as for a decoded frame: a queued picture's
        // buffer may go back to the decoder as soon as it is shown.
        if (picture.nIsUseful == 1 && picture.nWidthY > 0 && picture.nHeightY > 0)
            m_callBackManager.OnVideoDecodeCallBack(&record.stFrameInfo, &picture, m_videoDecode.GetSvacFrame());
        m_playMethod.AddVideoFrame(direction, &picture, &record, GetFrameCostTime(&record.stFrameInfo), 0);
    }
}

int CPlayGraph::onFinished(__SF_PLAY_DIRECTION direction, __SF_AVINDEX_INFO* index)
{
    // The end of a file read in the direction the play method has left.
    if (m_nStreamOpenMode == STREAM_MODE_FILE && direction != m_nFileDirection) return 0;
    EnginePortScope scope(m_nPort);
    // The held pictures are queued ahead of the end mark; the other way round the end would come
    // before the last pictures.
    FlushFrame(direction);
    // Turned while the decoder was drained: its pictures stay out of play.
    if (m_nStreamOpenMode == STREAM_MODE_FILE && direction != m_nFileDirection) return 0;
    // An entry without a picture and with a closing 1 marks the end; the empty entries for failed
    // frames carry 0.
    m_playMethod.AddVideoFrame(direction, nullptr, index, 0, 1);
    return 0;
}

int CPlayGraph::onThreadEnd()
{
    m_audioDecode.Close();
    m_videoDecode.Close();
    return 0;
}

void CPlayGraph::RenderPicture(DEC_OUTPUT_PARAM* picture, __SF_FRAME_INFO* frame, bool callbacks)
{
    // Other marks are drawn as they are, with no algorithms, no second view and no display
    // callback.
    if (picture->nIsUseful != 1) {
        m_videoRender.Render(picture, 0);
        return;
    }
    DEC_OUTPUT_PARAM processed;
    // The result goes into a separate structure, because the second view below starts from the
    // picture as decoded.
    ProcessVideoAlgorithm(&m_videoAlgorithm, picture, &processed);
    m_videoRender.Render(&processed, 0);
    // The second fisheye view is dewarped from the same decoded picture.
    DEC_OUTPUT_PARAM second;
    // The display callback gets this structure even when the second view is off, and then finds it
    // empty.
    std::memset(&second, 0, sizeof second);
    CVideoAlgorithmProc* secondChain = m_pSecondAlgorithm.load();
    // The chain can outlive its fisheye, as switching the second region off only stops the
    // algorithm, so both are checked.
    if (secondChain != nullptr && secondChain->IsStart(ALGORITHM_FISHEYE)) {
        ProcessVideoAlgorithm(secondChain, picture, &second);
        m_videoRender.Render(&second, kSecondFisheyeRegion);
    }
    if (callbacks)
        m_callBackManager.OnDisplayVideoCallBack(frame, &processed, &second,
                                                 m_netSource.GetDelayTime() + m_playMethod.GetDelayTime());
}

int CPlayGraph::OnPlayVideo(DEC_OUTPUT_PARAM* picture, __SF_FRAME_INFO* frame, int bThrow)
{
    QXPLAY_LOG(6, "bThrow:%d, nFrameID:%d", bThrow, frame ? frame->nFrameID : -1);
    m_callBackManager.OnEncTypeChangeCallBack(frame);
    // A thrown frame is not drawn, but the encoding callback and the speed control still run for
    // it.
    if (bThrow == 0 && picture) RenderPicture(picture, frame, true);
    ChangeRealStreamPlaySpeed();
    return 1;
}

int CPlayGraph::OnPlayLastVideo(DEC_OUTPUT_PARAM* picture, __SF_FRAME_INFO* frame, int flag)
{
    if (picture == nullptr) return 0;
    // Drawing the last picture again calls the display callback only when flag is 0.
    RenderPicture(picture, frame, flag == 0);
    return 1;
}

// Keeps a live stream's delay within bounds by playing a little faster or slower. The delay is
// what waits in the network source plus what waits in the play method.
void CPlayGraph::ChangeRealStreamPlaySpeed()
{
    if (!m_playMethod.NeedChangeSpeed()) return;
    if (m_nStartTime == 0 && m_nFastTime == 240000) {
        SetPlaySpeed(4.0f);
        return;
    }
    int threshold = m_nFastTime;
    const int rate = m_nCurFrameRate;
    const float exact = m_fCurFrameRate;
    int frameTime = 0;
    if (NearZero(exact) && rate > 0) frameTime = 1000000 / rate;
    else if (exact > 0) frameTime = static_cast<int>(1000000 / exact);
    // The limit is never below one frame's time, or a single waiting frame would count as a
    // backlog. At 5 frames a second and a fast time of 150000 it becomes 200000, and the failed
    // time 1600000.
    if (frameTime > threshold) threshold = frameTime;
    m_nFailedTime = 8 * threshold;
    const int delay = m_netSource.GetDelayTime() + m_playMethod.GetDelayTime();
    float speed = 1.0f;
    // Above the limit play runs at 1.2 and below the slow time at 0.8; between the two it returns
    // to 1.0.
    if (delay > threshold) speed = 1.2f;
    else if (delay < m_nSlowTime) speed = 0.8f;
    // This runs for each picture played, so the speed is set only when it really changes.
    if (std::fabs(speed - m_fSpeed) > 0.000001f) SetPlaySpeed(speed);
}

int CPlayGraph::OnPlayAudio(__SF_AUDIO_DECODE* audio, __SF_FRAME_INFO* frame, int bThrow)
{
    // Live sound is played at other speeds too, because ChangeRealStreamPlaySpeed moves the speed
    // around 1.0; elsewhere sound is heard only at normal speed.
    if (bThrow == 0 && audio &&
        (std::fabs(m_fSpeed - 1.0f) <= 0.000001f || m_nStreamOpenMode == STREAM_MODE_REALTIME)) {
        // The marks and a replaced buffer go into this copy, so the display callback below gets
        // the block without them.
        __SF_AUDIO_DECODE block = *audio;
        if (m_nStreamOpenMode == STREAM_MODE_REALTIME && m_nCurFrameRate > 9) block.bRealTime = 1;
        if (m_playMethod.CheckSyncNeedResample(audio)) block.bNeedResample = 1;
        if (m_nDecodeDataProcess == PLAY_DATA_PROCESS_AUDIO) {
            // Made at the first use and then kept. If memory runs out the block is not rendered,
            // but the display callback still comes.
            if (!m_pDataProcessBuffer) m_pDataProcessBuffer.reset(new (std::nothrow) unsigned char[131072]);
            if (m_pDataProcessBuffer) {
                DECODE_DATA_PROCESS_INFO info;
                std::memset(&info, 0, sizeof info);
                info.pOutBuffer = m_pDataProcessBuffer.get();
                info.nOutBufferSize = 131072;
                m_callBackManager.OnAudioDecodeDataProcessCallBack(frame, audio, &info);
                // The block is rendered only if the callback says it has processed it and its
                // length fits the buffer; otherwise it stays silent and the original sound is not
                // used in its place.
                if (info.bProcessed == 1 && info.nOutLength >= 0 && info.nOutLength <= 131072) {
                    block.pPCM = m_pDataProcessBuffer.get();
                    block.nPCMLen = static_cast<uint32_t>(info.nOutLength);
                    m_audioRender.Render(&block);
                }
            }
        } else {
            m_audioRender.Render(&block);
        }
    }
    // Called for thrown and unrendered blocks as well, so audio may be null here.
    m_callBackManager.OnDisplayAudioCallBack(frame, audio);
    return 1;
}

int CPlayGraph::OnPlayFinished(__SF_PLAY_DIRECTION direction) { return m_callBackManager.OnFileEndCBFunc(direction); }

int CPlayGraph::ReleaseBuffer(DEC_OUTPUT_PARAM* picture, bool flag)
{
    m_videoDecode.ReleaseBuffer(picture, flag);
    return 1;
}

}  // namespace qxplay
