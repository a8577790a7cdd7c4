#pragma once
// A port's video decode stage: chooses, creates and re-creates the decoder
// adapter from what the frames say, and decodes each frame into a pool frame.
#include <atomic>

#include "DecoderRecords.h"
#include "SFPlatform.h"
#include "play/PlayApi.h"

namespace qxplay {

// Video encode types of the frame record.
enum {
    VIDEO_ENCODE_MPEG4 = 1,
    VIDEO_ENCODE_H264 = 2,
    VIDEO_ENCODE_MJPEG = 3,
    VIDEO_ENCODE_H264_B = 4,
    VIDEO_ENCODE_H264_C = 8,
    VIDEO_ENCODE_SVAC = PLAY_DEC_INFO_SVAC,  // the one whose decoder gives the decode-information callback
    VIDEO_ENCODE_H265 = 12,
    VIDEO_ENCODE_H26L = 129,
};
enum { DECODE_ENGINE_SW = PLAY_DECODE_SOFTWARE, DECODE_ENGINE_HW = PLAY_DECODE_HARDWARE };

class CVideoDecode : public IDecodeRender, public Property {
public:
    CVideoDecode();
    virtual ~CVideoDecode();
    CVideoDecode(const CVideoDecode&) = delete;
    CVideoDecode& operator=(const CVideoDecode&) = delete;

    int FastRender(DEC_OUTPUT_PARAM* picture, __SF_RECT* area) override;
    int SetInt32(int code, int value) override;

    void SetInterface(IGetRefFrame* source) { m_pGetRefFrame = source; }
    void SetInterface(ISFDecInfoCallback* callback) { m_pDecInfoCallback = callback; }

    int DecodeBegin(__SF_FRAME_INFO* frame, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out);
    int Decode(__SF_FRAME_INFO* frame, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out);
    int DecodeGetFrame(DEC_OUTPUT_PARAM* out, int reserved);
    int CatchPicFromSurface(DEC_OUTPUT_PARAM* picture, unsigned char* buffer, int size);
    void ReleaseBuffer(DEC_OUTPUT_PARAM* picture, bool flag);

    int SetThreadNum(int n);
    int SetDecodeStrategy(int s);
    int ChooseFrame(int c);
    int GetSvacFrame() const { return m_nSvacFrame; }
    int SetDirection(int d);
    int SetDecodeEngine(int e);
    bool SetDecodeKey(const unsigned char* key, unsigned int length);
    int Close();
    // True when decoding this frame first closes the running decoder for a
    // changed setting (thread count, engine) or because the frame's encode
    // type or picture size is not the one it was opened for: the caller
    // drains the pictures it still holds so none is lost with it.
    bool ReopensAt(const __SF_FRAME_INFO* frame) const;

    // What the stage currently holds, for the play graph's diagnostics.
    bool HasDecoder() const { return m_pDecode != nullptr; }
    IVideoDecode* CurrentDecoder() const { return m_pDecode; }
    int DecodeEngine() const { return m_nDecodeEngine; }

private:
    // The frame's encode type or picture size differs from the open decoder's.
    bool OpenedForOther(const __SF_FRAME_INFO* frame) const;
    int CheckFrame(__SF_FRAME_INFO* frame);
    int CheckIFrame(__SF_FRAME_INFO* frame);
    // An SVAC key frame's own key becomes the decode key.
    void TakeFrameKey(__SF_FRAME_INFO* frame);
    int CreateDecode(__SF_FRAME_INFO* frame);

    IGetRefFrame* m_pGetRefFrame = nullptr;
    ISFDecInfoCallback* m_pDecInfoCallback = nullptr;
    IVideoDecode* m_pDecode = nullptr;
    DEC_OPEN_PARAM m_stOpenParam{};
    int m_nSvacFrame = 0;
    // Set by the caller's thread, read by the decoding thread's DecodeBegin.
    std::atomic<int> m_nDecodeEngine{DECODE_ENGINE_SW};
    int m_nKeyFrameType = 0;
    int m_nThreadNum = 0;
    int m_nDecodeStrategy = 0;
    unsigned char* m_pDecodeKey = nullptr;
    unsigned int m_nDecodeKeyLen = 0;
    CSFMutex m_mutex;
    // A new direction or strategy comes from the caller's thread while the
    // decoding thread looks at the mark in DecodeBegin: taken once there.
    std::atomic<int> m_nDirection{0};
    std::atomic<int> m_bReCreate{0};
    // A setting that needs a new decoder changed; it is opened anew at the next
    // key frame, since one opened on another frame has nothing to decode from.
    std::atomic<int> m_bReopenAtKeyFrame{0};
};

}  // namespace qxplay
