// Exported recording and conversion, pre-record and microphone capture.
#include "PortCall.h"
#include "play/PlayRecordApi.h"

using namespace qxplay;

extern "C" {

int PLAY_StartDataRecord(int port, char* file, int type)
{
    QXPLAY_ENTRY("Enter PLAY_StartDataRecord.port:%d, file:%s, datatype:%d", port, file ? file : "", type);
    return WithPortGraph(port, true, [&](CPlayGraph* g) { return g->StartDataRecord(file, type); });
}

int PLAY_StartDataRecordEx(int port, char* file, int type, void* callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_StartDataRecordEx.port:%d, file:%s, datatype:%d,fListenter:%p", port,
                 file ? file : "", type, callback);
    return WithPortGraph(port, true, [&](CPlayGraph* g) { return g->StartDataRecordEx(file, type, callback, user); });
}

int PLAY_WriteData(int port, char* data, int length)
{
    if (data == nullptr || length <= 0) return 0;
    return WithPortGraph(port, false, [&](CPlayGraph* g) {
        return g->WriteData(reinterpret_cast<unsigned char*>(data), static_cast<unsigned>(length));
    });
}

int PLAY_StopDataRecord(int port)
{
    QXPLAY_ENTRY("Enter PLAY_StopDataRecord.port:%d", port);
    return WithPortGraph(port, true, [](CPlayGraph* g) { return g->StopDataRecord(); });
}

int PLAY_StartAVIConvert(int port, char* file, void* callback, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_StartAVIConvert.port:%d, filename:%s, aviconvertcb:%p", port, file ? file : "",
                 callback);
    return WithPortGraph(port, true, [&](CPlayGraph* g) { return g->StartAVIConvert(file, callback, user); });
}

int PLAY_StopAVIConvert(int port)
{
    QXPLAY_ENTRY("Enter PLAY_StopAVIConvert.port:%d", port);
    return WithPortGraph(port, true, [](CPlayGraph* g) { return g->StopAVIConvert(); });
}

int PLAY_StartAVIResizeConvert(int port, char* file, int width, int height)
{
    QXPLAY_ENTRY("Enter PLAY_StartAVIResizeConvert.port:%d, filename:%s, width:%d, height:%d", port,
                 file ? file : "", width, height);
    return WithPortGraph(port, true, [&](CPlayGraph* g) { return g->StartAVIResizeConvert(file, width, height); });
}

int PLAY_StopAVIResizeConvert(int port)
{
    QXPLAY_ENTRY("Enter PLAY_StopAVIResizeConvert.port:%d", port);
    return WithPortGraph(port, true, [](CPlayGraph* g) { return g->StopAVIResizeConvert(); });
}

int PLAY_SetupPrepareTime(int port, int seconds, const char* folder)
{
    QXPLAY_ENTRY("Enter PLAY_SetupPrepareTime.port:%d, nTime:%d, szFile:%s", port, seconds, folder ? folder : "");
    return WithPortGraph(port, false,
                         [&](CPlayGraph* g) { return g->SetupPrepareTime(static_cast<unsigned>(seconds), folder); });
}

int PLAY_StartPrepareRecord(int port, const char* file)
{
    QXPLAY_ENTRY("Enter PLAY_StartPrepareRecord.port:%d, filepath:%s", port, file ? file : "");
    return WithPortGraph(port, true,
                         [&](CPlayGraph* g) { return g->StartPrepareRecord(const_cast<char*>(file)); });
}

int PLAY_StopPrepareRecord(int port)
{
    QXPLAY_ENTRY("Enter PLAY_StopPrepareRecord.port:%d", port);
    return WithPortGraph(port, true, [](CPlayGraph* g) { return g->StopPrepareRecord(); });
}

int PLAY_OpenAudioRecord(fAudioRecordCBFun callback, int bits, int rate, int length, int, void* user)
{
    QXPLAY_ENTRY("Enter PLAY_OpenAudioRecord.proccb:%p, bits:%d, fre:%d, length:%d",
                 reinterpret_cast<void*>(callback), bits, rate, length);
    return CPlayGraph::OpenAudioRecord(callback, bits, rate, length, user);
}

int PLAY_CloseAudioRecord()
{
    QXPLAY_ENTRY("Enter PLAY_CloseAudioRecord.");
    return CPlayGraph::CloseAudioRecord();
}

int PLAY_SetAudioRecScaling(float ratio)
{
    QXPLAY_ENTRY("Enter PLAY_SetAudioRecScaling.ratio:%f", static_cast<double>(ratio));
    return CPlayGraph::SetAudioRecScaling(ratio);
}

int PLAY_GetAudioRecScaling(float* ratio)
{
    double value = 1.0;
    CPlayGraph::GetAudioRecScaling(&value);
    if (ratio) *ratio = static_cast<float>(value);
    return 1;
}

}  // extern "C"
