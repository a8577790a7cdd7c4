#include "record/ASFRecorder.h"

#include <cstdio>
#include <new>

namespace qxplay {

int CASFRecorder::Open(char* path, int, int, IRecordEventListener*)
{
    if (path == nullptr || CreateRecordFile(m_file, path, false) != 1) return 0;
    if (!m_pEncoder) m_pEncoder.reset(new (std::nothrow) CASFencode);
    return m_pEncoder ? 1 : 0;
}

int CASFRecorder::ASFInit(__SF_FRAME_INFO* frame)
{
    if (!m_bStarted && CJudgeFrame::IsKeyFrame(frame)) {
        m_properties.nVideoEncodeType = frame->nEncodeType;
        m_properties.nWidth = frame->nWidth;
        m_properties.nHeight = frame->nHeight;
        m_properties.nFrameRate = frame->nFrameRate;
        m_bVideoCaptured = 1;
    }
    if (frame->nFrameType == SF_FRAME_TYPE_AUDIO && m_properties.nAudioFormat == 0) {
        m_properties.nAudioFormat = 1;  // stored as PCM
        m_properties.nBitsPerSample = frame->nBitsPerSample;
        m_properties.nChannels = frame->nChannels;
        m_properties.nSampleRate = static_cast<uint32_t>(frame->nSamplesPerSec);
    }
    if (!m_bStarted && m_bVideoCaptured) {
        if (!m_pEncoder) m_pEncoder.reset(new (std::nothrow) CASFencode);
        if (!m_pEncoder) return 1;
        m_pEncoder->ASF_init();
        if (ASF_HEAD* head = m_pEncoder->get_asf_head(m_properties)) {
            m_file.SeekFile(0, SEEK_SET);
            m_file.WriteFile(head->data, head->length);
            m_bStarted = 1;
        }
    }
    return 1;
}

int CASFRecorder::Write(__SF_FRAME_INFO* frame, DEC_OUTPUT_PARAM*, __SF_AUDIO_DECODE*)
{
    if (frame == nullptr || m_checkFrame.CheckFrame(frame, 1) < 0) return 0;
    if (frame->nFrameType == SF_FRAME_TYPE_AUDIO && !m_latch.Accept(frame)) return 0;
    ASFInit(frame);
    if (!m_pEncoder || !m_bStarted) return 1;
    m_pEncoder->InputData(frame);
    while (ASF_INFO* packet = m_pEncoder->get_asf_nextframe()) {
        m_file.WriteFile(packet->data, packet->length);
        m_pEncoder->free_asf_frame(packet);
    }
    return 1;
}

int CASFRecorder::Close()
{
    if (m_bStarted && m_pEncoder) {
        if (ASF_HEAD* index = m_pEncoder->get_asf_end_head()) {
            m_file.SeekFile(0, SEEK_END);
            m_file.WriteFile(index->data, index->length);
        }
        if (ASF_HEAD* head = m_pEncoder->update_asf_head(m_properties)) {
            m_file.SeekFile(0, SEEK_SET);
            m_file.WriteFile(head->data, head->length);
        }
        m_pEncoder->ASF_end();
        m_bStarted = 0;
        m_bVideoCaptured = 0;
    }
    m_file.CloseFile();
    if (m_pEncoder) m_pEncoder->ASF_init();
    return 1;
}

}  // namespace qxplay
