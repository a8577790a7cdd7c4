#pragma once
// Record type 2: video frames as they arrive and audio decoded to PCM, in an
// ASF file whose header is written at the first key frame and rewritten with
// the final counts when the file is closed.
#include <memory>

#include "record/ASFencode.h"
#include "record/DataRecorder.h"

namespace qxplay {

// Of a stream whose audio comes as two separately framed channels, the first
// channel seen is kept.
class CAudioChannelLatch {
public:
    // false: a frame of the other channel, dropped.
    bool Accept(const __SF_FRAME_INFO* frame)
    {
        if (!m_bLatched && frame->nMultiAudioTotalChannels == 2) {
            m_nChannel = frame->nMultiAudioCurChannel;
            m_bLatched = true;
        }
        return !m_bLatched || frame->nMultiAudioCurChannel == m_nChannel;
    }
    void Reset()
    {
        m_nChannel = 255;
        m_bLatched = false;
    }

private:
    uint8_t m_nChannel = 255;
    bool m_bLatched = false;
};

class CASFRecorder : public IDataRecorder {
public:
    ~CASFRecorder() override { Close(); }
    int Open(char* path, int width, int height, IRecordEventListener* listener) override;
    int Close() override;
    // 1 taken, 0 refused or dropped.
    int Write(__SF_FRAME_INFO* frame, DEC_OUTPUT_PARAM* picture, __SF_AUDIO_DECODE* audio) override;
    int ASFInit(__SF_FRAME_INFO* frame);

private:
    std::unique_ptr<CASFencode> m_pEncoder;
    CSFFile m_file;
    CCheckFrame m_checkFrame;
    int m_bStarted = 0;
    int m_bVideoCaptured = 0;
    _FILE_PROPERTIES m_properties{};
    CAudioChannelLatch m_latch;
};

}  // namespace qxplay
