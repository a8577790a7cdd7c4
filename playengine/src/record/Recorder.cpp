#include "record/Recorder.h"

#include <new>

#include "play/PlayRecordApi.h"
#include "record/ASFRecorder.h"
#include "record/AVIRecorder.h"
#include "record/SegmentRecorder.h"

namespace qxplay {

IDataRecorder* CRecorder::CreateRecorder(int type, int width, int height)
{
    IDataRecorder* writer = nullptr;
    int openType = type;
    switch (type) {
    case PLAY_RECORD_RAW: writer = new (std::nothrow) CDataRecorder; break;
    case PLAY_RECORD_AVI:
        writer = new (std::nothrow) CAVIRecorder;
        if (static_cast<long long>(width) * height > 0) openType = RECORD_OPEN_RESIZED_AVI;
        break;
    case PLAY_RECORD_ASF: writer = new (std::nothrow) CASFRecorder; break;
    case PLAY_RECORD_SEGMENTS: writer = new (std::nothrow) CSegmentRecorder; break;
    default: break;
    }
    m_nOpenType = writer ? openType : RECORD_OPEN_NONE;
    return writer;
}

int CRecorder::Open(int type, char* path, int width, int height, IRecordEventListener* listener)
{
    CSFAutoMutexLock guard(m_lock);
    Close();
    m_pRecorder.reset(CreateRecorder(type, width, height));
    if (!m_pRecorder) return 0;
    return m_pRecorder->Open(path, width, height, listener);
}

int CRecorder::Close()
{
    CSFAutoMutexLock guard(m_lock);
    m_nOpenType = RECORD_OPEN_NONE;
    Retire(std::move(m_pRecorder));
    return 1;
}

void CRecorder::Retire(std::unique_ptr<IDataRecorder> writer)
{
    if (!writer) return;
    if (m_nWriteDepth > 0) {
        // Still on the stack of the write that called back: close it after.
        if (m_pRetired) m_pRetired->Close();
        m_pRetired = std::move(writer);
        return;
    }
    writer->Close();
}

template <typename Call>
int CRecorder::WriteThrough(Call call)
{
    CSFAutoMutexLock guard(m_lock);
    if (!m_pRecorder) return -1;
    IDataRecorder* writer = m_pRecorder.get();
    ++m_nWriteDepth;
    const int result = call(writer);
    if (--m_nWriteDepth == 0 && m_pRetired) {
        m_pRetired->Close();
        m_pRetired.reset();
    }
    return result;
}

int CRecorder::Write(__SF_FRAME_INFO* frame, DEC_OUTPUT_PARAM* picture, __SF_AUDIO_DECODE* audio)
{
    return WriteThrough([&](IDataRecorder* w) { return w->Write(frame, picture, audio); });
}

int CRecorder::Write(unsigned char* data, unsigned int length)
{
    return WriteThrough([&](IDataRecorder* w) { return w->Write(data, length); });
}

}  // namespace qxplay
