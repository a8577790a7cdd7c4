#pragma once
// Record type 1: the played stream in an AVI file through the container
// writer. Plain conversion stores video frames as they arrive and audio as
// decoded PCM; the resizing mode re-encodes every decoded picture to MPEG-4
// at a target size. A change of picture size or frame rate at a key frame
// asks the listener whether to stop, go on, or go on in a new file.
#include <cstdint>

#include "SFPlatform.h"
#include "record/ASFRecorder.h"
#include "record/DataRecorder.h"
#include "record/Mpeg4Encoder.h"

struct SGOutputData;
struct SGFrameInfo;

namespace qxplay {

class CAVIRecorder : public IDataRecorder {
public:
    CAVIRecorder() { InitParams(); }
    ~CAVIRecorder() override { Close(); }
    int Open(char* path, int width, int height, IRecordEventListener* listener) override;
    int Close() override;
    int Write(__SF_FRAME_INFO* frame, DEC_OUTPUT_PARAM* picture, __SF_AUDIO_DECODE* audio) override;
    int WriteVideo(__SF_FRAME_INFO* frame);
    int WriteAudio(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* audio);
    int WriteResizeVideo(__SF_FRAME_INFO* frame, DEC_OUTPUT_PARAM* picture);

    static void DataCB(SGOutputData* output, void* user);
    static void* MemMalloc(int size);
    static void MemFree(void* buffer, int size);
    const CMpeg4Encoder& Encoder() const { return m_encoder; }

private:
    void InitParams();
    void InterDataCB(SGOutputData* output);
    int Input(SGFrameInfo* info);
    // 0 stop, 1 go on (perhaps in a new file).
    int AskFormatChange(__SF_FRAME_INFO* frame);

    CSFFile m_file;
    void* m_hPackage = nullptr;
    CSFMutex m_lock;
    int m_bStarted = 0;
    uint32_t m_nWidth = 0, m_nHeight = 0, m_nFrameRate = 0;
    uint32_t m_nTargetWidth = 0, m_nTargetHeight = 0;
    uint32_t m_nLastSeq = 0;
    IRecordEventListener* m_pListener = nullptr;
    CMpeg4Encoder m_encoder;
    CCheckFrame m_checkFrame;
    CAudioChannelLatch m_latch;
};

}  // namespace qxplay
