// Post-processing of decoded pictures before they are queued, and the
// video-algorithm chain they pass when shown. Each step that changes a
// picture writes into a fresh buffer of the play method's pool; the picture
// operations themselves belong to the image-processing library.
#include <cstring>

#include "Logger.h"
#include "play/PlayGraph.h"

namespace qxplay {

// Swaps in the planes and index of a pool frame and leaves sizes and strides alone. Callers
// therefore copy the input picture's description first and call this on the copy.
int CPlayGraph::GetProcessFrame(DEC_OUTPUT_PARAM* picture)
{
    DEC_REF_FRAME* frame = m_playMethod.GetRefFrame(picture->pY, 1);
    if (frame == nullptr) return -1;
    picture->pY = frame->pY;
    picture->pU = frame->pU;
    picture->pV = frame->pV;
    picture->index = frame->index;
    return 0;
}

// The pictures a and b take turns as input and output. Each step starts by copying its input to
// its output, so a step that is switched off passes the picture on. The negative result tells
// which step failed, from -1 for the second field to -6 for scaling.
int CPlayGraph::ProcessYuvData(int decodeResult, __SF_FRAME_INFO* frame, DEC_INPUT_PARAM& input,
                               DEC_OUTPUT_PARAM& decoded, DEC_OUTPUT_PARAM& result)
{
    // Comes first, because a change of size must reach the algorithm chain before the new picture
    // does.
    ResetVideoAlgorithm(frame, decoded.nStrideY);
    DEC_OUTPUT_PARAM a, b;
    const int fields = DoubleDecodeAndDeinterlace(decodeResult, frame, input, decoded, a);
    if (fields < 0) return -1;
    // A picture already woven from two decoded fields is a whole frame: taking
    // it for two stacked fields would weave it a second time.
    const bool woven = fields == 2 && frame->nDeinterlace == 0;
    if (woven) b = a;
    else if (Deinterlace(frame, &a, &b) < 0) return -2;
    if (RotateAngle(frame, &b, &a) < 0) return -3;
    if (LumaStretch(&a, &b) < 0) return -4;
    if (AdjustColor(&b, &a) < 0) return -5;
    if (Scale(&a, &b) < 0) return -6;
    result = b;
    return 0;
}

// The caller sets the full size in out beforehand; only its planes are replaced here. The two
// inputs are the fields, each of half that height.
int CPlayGraph::WeaveFields(DEC_OUTPUT_PARAM* first, DEC_OUTPUT_PARAM* second, DEC_OUTPUT_PARAM* out)
{
    if (GetProcessFrame(out) < 0) return -4;
    return CImageProcessor::Deinterlace(first, second, out) < 0 ? -4 : 1;
}

// Returns 1 when the first picture stands alone, 2 when a second field was decoded and used, and a
// negative value on failure.
int CPlayGraph::DoubleDecodeAndDeinterlace(int decodeResult, __SF_FRAME_INFO* frame, DEC_INPUT_PARAM& input,
                                           DEC_OUTPUT_PARAM& decoded, DEC_OUTPUT_PARAM& out)
{
    out = decoded;
    const int refHeight = input.pRef ? input.pRef->nHeightY : 0;
    // A second field is looked for only if the picture is at most half the reference height and
    // bytes are left over. Against a reference of 1080, a height of 540 qualifies, while 544
    // doubles to 1088 and does not. With no reference the height counts as 0, so a real picture
    // returns here.
    if (decoded.nHeightY * 2 > refHeight || decodeResult >= input.nLen || CJudgeFrame::IsSVAC(frame)) return 1;
    // The rest of the body is the second field.
    input.pData += decodeResult;
    // The input is held by reference, so the caller's data pointer and length move on as well. If
    // 30000 of 50000 bytes were used, 20000 remain for this decode.
    input.nLen -= decodeResult;
    // The second field gets a pool frame of its own, since the first is still needed for weaving.
    input.pRef = m_playMethod.GetRefFrame(nullptr, 1);
    if (input.pRef == nullptr) return -1;
    DEC_OUTPUT_PARAM second;
    std::memset(&second, 0, sizeof second);
    const int ret = m_videoDecode.Decode(frame, &input, &second);
    if (ret < 0) return ret;
    if (second.nIsUseful != 1 || second.nWidthY != decoded.nWidthY) return 1;  // no second picture came out
    // With this flag set the fields are not woven: the second picture takes the place of the
    // first.
    if (frame->nDeinterlace != 0) {
        out = second;
        return 2;
    }
    DEC_OUTPUT_PARAM woven = decoded;
    // Only the heights double: two fields of 540 rows make 1080, and the strides stay as they are.
    woven.nHeightY *= 2;
    woven.nHeightU *= 2;
    woven.nHeightV *= 2;
    if (WeaveFields(&decoded, &second, &woven) < 0) return -4;
    out = woven;
    return 2;
}

// Splits one picture into its upper and lower halves and weaves them row by row. A frame with
// nDeinterlace set passes through unchanged.
int CPlayGraph::Deinterlace(__SF_FRAME_INFO* frame, DEC_OUTPUT_PARAM* in, DEC_OUTPUT_PARAM* out)
{
    if (in == nullptr) return 0;
    *out = *in;
    if (frame->nDeinterlace != 0) return 1;
    // The picture holds its two fields one above the other.
    DEC_OUTPUT_PARAM top = *in, bottom = *in;
    top.nHeightY = bottom.nHeightY = in->nHeightY / 2;
    top.nHeightU = bottom.nHeightU = in->nHeightU / 2;
    top.nHeightV = bottom.nHeightV = in->nHeightV / 2;
    // The lower field starts after the rows of the upper one: with a stride of 1920 and 540 rows,
    // 1036800 bytes in. Widening before the multiplication keeps the product from overflowing an
    // int.
    bottom.pY += int64_t(in->nStrideY) * top.nHeightY;
    bottom.pU += int64_t(in->nStrideU) * top.nHeightU;
    bottom.pV += int64_t(in->nStrideV) * top.nHeightV;
    DEC_OUTPUT_PARAM woven = *in;
    if (WeaveFields(&top, &bottom, &woven) < 0) return -4;
    *out = woven;
    return 1;
}

int CPlayGraph::RotateAngle(__SF_FRAME_INFO* frame, DEC_OUTPUT_PARAM* in, DEC_OUTPUT_PARAM* out)
{
    *out = *in;
    // A setting of -1 follows the angle carried by the frame; any other value overrides it, and 0
    // then turns rotation off even for a frame that asks for it.
    const int angle = m_nRotateAngle == -1 ? frame->nRotationAngle : m_nRotateAngle.load();
    if (angle == 0) return 1;
    DEC_OUTPUT_PARAM rotated = *in;
    if (GetProcessFrame(&rotated) < 0) return -4;
    // If the library can't rotate, the unrotated picture goes on; only a missing buffer is an
    // error. LumaStretch and AdjustColor treat a failed operation the same way.
    if (CImageProcessor::RotateAngle(in, &rotated, angle) >= 0) *out = rotated;
    return 1;
}

int CPlayGraph::LumaStretch(DEC_OUTPUT_PARAM* in, DEC_OUTPUT_PARAM* out)
{
    *out = *in;
    if (m_nPicQuality == 0) return 1;
    DEC_OUTPUT_PARAM stretched = *in;
    if (GetProcessFrame(&stretched) < 0) return -4;
    if (CImageProcessor::LumaStretch(in, &stretched) >= 0) *out = stretched;
    return 1;
}

int CPlayGraph::AdjustColor(DEC_OUTPUT_PARAM* in, DEC_OUTPUT_PARAM* out)
{
    if (in == nullptr) return -1;
    *out = *in;
    // These are the neutral settings. With all four in place no buffer is taken and the picture
    // passes unchanged.
    if (m_nBrightness == 0 && m_nContrast == 128 && m_nSaturation == 64 && m_nHue == 0) return 1;
    DEC_OUTPUT_PARAM adjusted = *in;
    if (GetProcessFrame(&adjusted) < 0) return -1;
    if (CImageProcessor::AdjustColor(in, &adjusted, m_nContrast, m_nBrightness, m_nHue, m_nSaturation) >= 0)
        *out = adjusted;
    return 1;
}

int CPlayGraph::Scale(DEC_OUTPUT_PARAM* in, DEC_OUTPUT_PARAM* out)
{
    if (in == nullptr) return -1;
    *out = *in;
    const int w = m_nScaleWidth, h = m_nScaleHeight;
    // Scaling only reduces, judged by area: 1920x1080 has 2073600 pixels against 921600 for
    // 1280x720, so it is scaled, while a smaller picture is left alone. The products are 64-bit to
    // avoid overflow.
    if (w <= 0 || h <= 0 || static_cast<long long>(in->nWidthY) * in->nHeightY < static_cast<long long>(w) * h)
        return 1;
    DEC_OUTPUT_PARAM scaled = *in;
    if (GetProcessFrame(&scaled) < 0) return -1;
    // The strides equal the widths, so the rows have no padding, and chroma is half in both
    // directions: 1280x720 gets planes of 640x360.
    scaled.nWidthY = scaled.nStrideY = w;
    scaled.nHeightY = h;
    scaled.nWidthU = scaled.nWidthV = scaled.nStrideU = scaled.nStrideV = w / 2;
    scaled.nHeightU = scaled.nHeightV = h / 2;
    void* map = nullptr;
    // The map belongs to this one picture and is released right after the conversion.
    RectMapInit(in->nWidthY, in->nHeightY, in->nStrideY, w, h, w, 0, 0, &map);
    if (map == nullptr) return -1;
    RectMapConvert(map, &scaled, in);
    RectMapDeInit(map);
    *out = scaled;
    return 1;
}

// Runs the started processors in order of type, each on the output of the last one that succeeded.
// The input is passed on as it is when none is started.
int CPlayGraph::ProcessVideoAlgorithm(CVideoAlgorithmProc* chain, DEC_OUTPUT_PARAM* in, DEC_OUTPUT_PARAM* out)
{
    if (in == nullptr) return 0;
    DEC_OUTPUT_PARAM current = *in;
    for (char type = 0; type <= 5; ++type) {
        if (!chain->IsStart(type)) continue;
        DEC_OUTPUT_PARAM next = current;
        // Without a buffer the chain ends and keeps what it has so far; a processor that fails
        // below is merely skipped and the next one gets the same input.
        if (chain->GetFreeBuffer(&next) < 0) {
            QXPLAY_LOG(2, "Process VideoAlgorithm failed, GetFreeBuffer failed.");
            break;
        }
        if (chain->Process(type, &current, &next) < 0) {
            QXPLAY_LOG(2, "Process VideoAlgorithm failed. type:%d", type);
            continue;
        }
        current = next;
        // Only the main chain reports its size; the second chain may dewarp to another size
        // without disturbing it. The callback comes only when the size changes.
        if (type == ALGORITHM_FISHEYE && chain == &m_videoAlgorithm &&
            (current.nWidthY != m_nFishEyeOutWidth || current.nHeightY != m_nFishEyeOutHeight)) {
            m_nFishEyeOutWidth = current.nWidthY;
            m_nFishEyeOutHeight = current.nHeightY;
            m_callBackManager.OnFishEyeSizeChangeCallBack(current.nWidthY, current.nHeightY);
        }
    }
    *out = current;
    return 1;
}

CVideoAlgorithmProc& CPlayGraph::SecondVideoAlgorithm()
{
    std::lock_guard<std::mutex> guard(m_secondAlgorithmLock);
    // Created on first use. The lock keeps two threads from each making one.
    if (m_pSecondAlgorithm.load() == nullptr) m_pSecondAlgorithm = new CVideoAlgorithmProc;
    return *m_pSecondAlgorithm.load();
}

// Acts on key frames only; other frames leave the processors as they are.
void CPlayGraph::ResetVideoAlgorithm(__SF_FRAME_INFO* frame, int stride)
{
    if (frame == nullptr || !CJudgeFrame::IsKeyFrame(frame)) return;
    // The pictures still queued at the old size leave before the processors
    // take the new one. Draining them calls the caller's callbacks (encode
    // type, sound) on this thread, and the render thread's display callback
    // may be waiting on the queue's lock meanwhile: either may start a
    // processor, which takes the picture-size lock, so that lock is not held
    // across the drain.
    bool drain = false;
    {
        std::lock_guard<std::mutex> sized(m_pictureSizeLock);
        drain = (frame->nWidth != m_nLastWidth || frame->nHeight != m_nLastHeight) &&
                (m_videoAlgorithm.IsStart(0) || m_videoAlgorithm.IsStart(2) || m_videoAlgorithm.IsStart(3) ||
                 m_videoAlgorithm.IsStart(4));
    }
    if (drain) m_playMethod.Clear();
    std::lock_guard<std::mutex> sized(m_pictureSizeLock);
    // Compared again because the lock was released for the drain and the stored size may have
    // changed meanwhile.
    if (frame->nWidth != m_nLastWidth || frame->nHeight != m_nLastHeight) {
        m_videoAlgorithm.Reset(frame->nWidth, frame->nHeight, stride);
        // The pointer is read directly rather than through SecondVideoAlgorithm, which would
        // create a chain nobody has asked for.
        if (CVideoAlgorithmProc* second = m_pSecondAlgorithm.load()) second->Reset(frame->nWidth, frame->nHeight, stride);
        m_nLastWidth = frame->nWidth;
        m_nLastHeight = frame->nHeight;
        m_nLastStride = stride;
    } else if (stride != m_nLastStride) {
        m_nLastStride = stride;
        // Same size but another stride: this processor was started with the stride, so it is
        // stopped and started again with the new one.
        if (m_videoAlgorithm.IsStart(2)) {
            m_videoAlgorithm.Stop(2);
            int size[3] = {frame->nWidth, frame->nHeight, stride};
            m_videoAlgorithm.Start(2, size, nullptr);
        }
    }
    if (frame->bFogThrough == 1) {
        // Mode 0 starts the processor in any case, mode 1 only if m_bDehazeStopped is not set, and
        // mode 2 stops it. The parameters are passed on in each case.
        if (frame->nFogThroughMode == 0 || (frame->nFogThroughMode == 1 && !m_bDehazeStopped)) {
            int size[3] = {frame->nWidth, frame->nHeight, stride};
            m_videoAlgorithm.Start(0, size, nullptr);
        } else if (frame->nFogThroughMode == 2) {
            m_videoAlgorithm.Stop(0);
        }
        int params[4] = {frame->nFogAirLightIntensity, frame->nFogThroughIntensity, frame->nFogAirLightMode,
                         frame->nFogThroughMode};
        m_videoAlgorithm.SetParams(0, 0, params, nullptr);
    }
}

}  // namespace qxplay
