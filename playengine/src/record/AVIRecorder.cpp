#include "record/AVIRecorder.h"

#include <cstring>
#include <new>

#include "StreamPackage/StreamPackageApi.h"

namespace qxplay {

namespace {
const unsigned kPackageAvi = 2;
}  // namespace

void CAVIRecorder::InitParams()
{
    m_hPackage = nullptr;
    m_bStarted = 0;
    m_nWidth = m_nHeight = m_nFrameRate = 0;
    m_nTargetWidth = m_nTargetHeight = 0;
    m_nLastSeq = 0;
    m_latch.Reset();
}

void* CAVIRecorder::MemMalloc(int size) { return size > 0 ? new (std::nothrow) unsigned char[size] : nullptr; }

void CAVIRecorder::MemFree(void* buffer, int) { delete[] static_cast<unsigned char*>(buffer); }

int CAVIRecorder::Open(char* path, int width, int height, IRecordEventListener* listener)
{
    CSFAutoMutexLock guard(m_lock);
    m_nTargetWidth = width > 0 ? static_cast<uint32_t>(width) : 0;
    m_nTargetHeight = height > 0 ? static_cast<uint32_t>(height) : 0;
    if (path != nullptr && CreateRecordFile(m_file, path, true) != 1) return 0;
    SGCreateParam create;
    std::memset(&create, 0, sizeof create);
    create.dwSize = sizeof create;
    create.pUserData = this;
    create.pfnMalloc = MemMalloc;
    create.pfnFree = MemFree;
    create.pfnDataCallback = DataCB;
    m_hPackage = SG_CreateHandle(kPackageAvi, &create);
    if (m_hPackage == nullptr) return 0;
    m_pListener = listener;
    SG_CreateHeader(m_hPackage, nullptr);
    return 1;
}

int CAVIRecorder::Close()
{
    CSFAutoMutexLock guard(m_lock);
    if (m_hPackage != nullptr) {
        SG_CreateTailer(m_hPackage, nullptr);
        SG_DestroyHandle(m_hPackage);
    }
    m_file.CloseFile();
    InitParams();
    return 1;
}

void CAVIRecorder::DataCB(SGOutputData* output, void* user)
{
    if (user == nullptr || output == nullptr || output->dwSize != sizeof(SGOutputData)) return;
    static_cast<CAVIRecorder*>(user)->InterDataCB(output);
}

void CAVIRecorder::InterDataCB(SGOutputData* output)
{
    if (m_file.GetFileStatus() == 0) {
        m_file.SeekFile(static_cast<unsigned long long>(output->llOffset), static_cast<int>(output->nSeekMode));
        m_file.WriteFile(output->pData, output->nDataLen);
    }
    if (m_pListener)
        m_pListener->OnRecordDataCallBack(output->pData, static_cast<int>(output->nDataLen), output->llOffset);
}

int CAVIRecorder::Input(SGFrameInfo* info)
{
    CSFAutoMutexLock guard(m_lock);
    return SG_InputFrame(m_hPackage, info);
}

int CAVIRecorder::AskFormatChange(__SF_FRAME_INFO* frame)
{
    int reopen = 0;
    int result = 1;
    char path[RECORD_PATH_BUFFER] = {};
    if (m_pListener) {
        const unsigned seconds = CDateTime::ToSecond(frame->nYear, frame->nMonth, frame->nDay, frame->nHour,
                                                     frame->nMinute, frame->nSecond);
        if (frame->nFrameRate == m_nFrameRate)
            result = m_pListener->OnResolutionChanged(frame->nWidth, frame->nHeight, seconds, &reopen, path);
        else
            result = m_pListener->OnFrameRateChanged(frame->nFrameRate, seconds, &reopen, path);
    }
    if (result == 0) {
        Close();
        return 0;
    }
    if (reopen) {
        // A name that fills the whole buffer has no end: it is refused, and
        // the recording stops rather than write under a cut name.
        IRecordEventListener* listener = m_pListener;
        Close();
        if (std::memchr(path, 0, sizeof path) == nullptr) return 0;
        if (Open(path, 0, 0, listener) != 1) return 0;
    }
    return 1;
}

int CAVIRecorder::Write(__SF_FRAME_INFO* frame, DEC_OUTPUT_PARAM* picture, __SF_AUDIO_DECODE* audio)
{
    if (frame == nullptr || m_checkFrame.CheckFrame(frame, 1) < 0) return -1;
    if (frame->nFrameType == SF_FRAME_TYPE_VIDEO) {
        const bool key = CJudgeFrame::IsKeyFrame(frame);
        if (key && m_bStarted &&
            (frame->nWidth != m_nWidth || frame->nHeight != m_nHeight || frame->nFrameRate != m_nFrameRate)) {
            if (AskFormatChange(frame) == 0) return -1;
        }
        if (key && m_nLastSeq == 0 && !m_bStarted) {
            m_nWidth = frame->nWidth;
            m_nHeight = frame->nHeight;
            m_nFrameRate = frame->nFrameRate;
            m_bStarted = 1;
        }
        m_nLastSeq = static_cast<uint32_t>(frame->nFrameID);
        if (m_nTargetWidth != 0 && m_nTargetHeight != 0) WriteResizeVideo(frame, picture);
        else WriteVideo(frame);
        return static_cast<int>(frame->nLength);
    }
    if (frame->nFrameType == SF_FRAME_TYPE_AUDIO) {
        if (!m_latch.Accept(frame)) return -1;
        WriteAudio(frame, audio);
        return static_cast<int>(frame->nLength);
    }
    return 0;
}

namespace {
SGFrameInfo FrameRecord(const __SF_FRAME_INFO* frame)
{
    SGFrameInfo info;
    std::memset(&info, 0, sizeof info);
    info.dwSize = sizeof info;
    info.nFrameType = frame->nFrameType;
    info.nFrameSubType = frame->nFrameSubType;
    info.nEncodeType = frame->nEncodeType;
    return info;
}
}  // namespace

int CAVIRecorder::WriteVideo(__SF_FRAME_INFO* frame)
{
    SGFrameInfo info = FrameRecord(frame);
    info.pData = frame->pContent;
    info.nDataLen = frame->nFrameBodyLength;
    info.nWidth = frame->nWidth;
    info.nHeight = frame->nHeight;
    info.nFrameRate = frame->nFrameRate;
    info.nDeinterlace = frame->nDeinterlace;
    Input(&info);
    return static_cast<int>(frame->nLength);
}

int CAVIRecorder::WriteAudio(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* audio)
{
    SGFrameInfo info = FrameRecord(frame);
    if (audio != nullptr) {
        info.pData = audio->pPCM;
        info.nDataLen = audio->nPCMLen;
    }
    info.nEncodeType = frame->nBitsPerSample == 16 ? 16 : frame->nBitsPerSample == 8 ? 7 : 0;
    info.nSampleRate = static_cast<uint32_t>(frame->nSamplesPerSec);
    info.nBitsPerSample = frame->nBitsPerSample;
    info.nChannels = frame->nChannels;
    Input(&info);
    return static_cast<int>(frame->nLength);
}

int CAVIRecorder::WriteResizeVideo(__SF_FRAME_INFO* frame, DEC_OUTPUT_PARAM* picture)
{
    if (picture == nullptr || picture->pY == nullptr) return 0;
    const int32_t rate = static_cast<int32_t>(m_nFrameRate);
    MPEG4_OPEN_PARAM open{900000,
                          picture->nWidthY,
                          picture->nHeightY,
                          picture->nStrideY,
                          static_cast<int32_t>(m_nTargetWidth),
                          static_cast<int32_t>(m_nTargetHeight),
                          rate,
                          rate,
                          rate,
                          20};
    MPEG4_INPUT_PARAM input{picture->pY, picture->pU, picture->pV};
    MPEG4_OUTPUT_PARAM output{nullptr, 0};
    CSFAutoMutexLock guard(m_lock);
    if (m_encoder.Encode(&open, &input, &output) != 0 || output.nLength <= 0) return 0;
    SGFrameInfo info = FrameRecord(frame);
    info.pData = output.pData;
    info.nDataLen = static_cast<uint32_t>(output.nLength);
    info.nEncodeType = 1;
    info.nWidth = m_nTargetWidth;
    info.nHeight = m_nTargetHeight;
    info.nFrameRate = frame->nFrameRate;
    info.nDeinterlace = frame->nDeinterlace;
    Input(&info);
    return output.nLength;
}

}  // namespace qxplay
