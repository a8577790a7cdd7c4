// Recording what the port plays: the recorder's starts and stops, the
// pre-record ring, the reports the writers give back, and the process-wide
// microphone capture.
#include <cstring>
#include <new>

#include "play/PlayGraph.h"
#include "play/PlayRecordApi.h"

namespace qxplay {

namespace {
CAudioRecorder& AudioCapture()
{
    static CAudioRecorder capture;
    return capture;
}
}  // namespace

int CPlayGraph::StartDataRecord(char* file, int type)
{
    CDirectoryHelper::CreateAllDirectory(file);
    return m_recorder.Open(type, file, 0, 0, nullptr);
}

int CPlayGraph::StartDataRecordEx(char* file, int type, void* callback, void* user)
{
    m_callBackManager.SetCallBack(CB_RECORD_DATA, callback, user);
    CDirectoryHelper::CreateAllDirectory(file);
    return m_recorder.Open(type, file, 0, 0, this);
}

int CPlayGraph::WriteData(unsigned char* data, unsigned int length)
{
    if (m_recorder.GetOpenType() != PLAY_RECORD_SEGMENTS) return 0;
    __SF_FRAME_INFO block;
    std::memset(&block, 0, sizeof block);
    block.pHeader = data;
    block.nLength = length;
    m_recorder.Write(&block, nullptr, nullptr);
    return 1;
}

int CPlayGraph::StartAVIConvert(char* file, void* callback, void* user)
{
    m_callBackManager.SetCallBack(CB_AVI_CONVERT, callback, user);
    return m_recorder.Open(1, file, 0, 0, this);
}

int CPlayGraph::StartAVIResizeConvert(char* file, int width, int height)
{
    CDirectoryHelper::CreateAllDirectory(file);
    return m_recorder.Open(1, file, width, height, nullptr);
}

int CPlayGraph::SetupPrepareTime(unsigned int seconds, const char* folder)
{
    CSFAutoMutexLock guard(m_graphLock);
    if (!m_pPreRecord) m_pPreRecord.reset(new (std::nothrow) CPreRecord(static_cast<unsigned>(m_nPort)));
    if (!m_pPreRecord) return 0;
    return m_pPreRecord->SetPreRecordTime(seconds, folder);
}

int CPlayGraph::StartPrepareRecord(char* file)
{
    CSFAutoMutexLock guard(m_graphLock);
    if (!m_pPreRecord) m_pPreRecord.reset(new (std::nothrow) CPreRecord(static_cast<unsigned>(m_nPort)));
    if (!m_pPreRecord) return 0;
    return m_pPreRecord->Open(file);
}

int CPlayGraph::StopPrepareRecord()
{
    CSFAutoMutexLock guard(m_graphLock);
    if (!m_pPreRecord) return 0;
    m_pPreRecord->Close();
    m_pPreRecord.reset();
    return 1;
}

int CPlayGraph::OnFrameRateChanged(unsigned int, unsigned int, int* reopen, char* path)
{
    m_callBackManager.OnAVIConvertCallbackFunc(1, reopen, path);
    return 1;
}

int CPlayGraph::OnResolutionChanged(unsigned int, unsigned int, unsigned int, int* reopen, char* path)
{
    m_callBackManager.OnAVIConvertCallbackFunc(2, reopen, path);
    return 1;
}

int CPlayGraph::OnRecordDataCallBack(unsigned char* data, int length, long long position)
{
    return m_callBackManager.OnRecordDataCallBack(data, length, position);
}

int CPlayGraph::OpenAudioRecord(AudioRecordBlockCallback callback, int bits, int rate, int length, void* user)
{
    return AudioCapture().Start(callback, 1, bits, rate, length, user);
}

int CPlayGraph::CloseAudioRecord() { return AudioCapture().Stop(); }

int CPlayGraph::SetAudioRecScaling(double scale) { return AudioCapture().SetAudioRecScaling(scale); }

int CPlayGraph::GetAudioRecScaling(double* scale) { return AudioCapture().GetAudioRecScaling(scale); }

}  // namespace qxplay
