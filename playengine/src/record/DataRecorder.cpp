#include "record/DataRecorder.h"

namespace qxplay {

int CDataRecorder::Open(char* path, int, int, IRecordEventListener* listener)
{
    if (path != nullptr && CreateRecordFile(m_file, path, false) != 1) return 0;
    m_pListener = listener;
    return 1;
}

int CDataRecorder::Close()
{
    m_file.CloseFile();
    return 1;
}

int CDataRecorder::Write(__SF_FRAME_INFO* frame, DEC_OUTPUT_PARAM*, __SF_AUDIO_DECODE*)
{
    if (m_checkFrame.CheckFrame(frame, 1) < 0) return -1;
    return Write(frame->pHeader, frame->nLength);
}

int CDataRecorder::Write(unsigned char* data, unsigned int length)
{
    if (data == nullptr || length == 0) return 0;
    const unsigned written = m_file.WriteFile(data, length);
    // A short write to an open file is a full disk: nothing to report.
    if (m_file.GetFileStatus() == 0 && written < length) return static_cast<int>(written);
    if (m_pListener) m_pListener->OnRecordDataCallBack(data, static_cast<int>(written), m_nWritten);
    m_nWritten += written;
    return static_cast<int>(written);
}

}  // namespace qxplay
