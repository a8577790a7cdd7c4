// Exported snapshot functions.
#include "PortCall.h"
#include "play/PlaySnapshotApi.h"
#include "play/TakePicture.h"

using namespace qxplay;

namespace {
unsigned char* Bytes(char* data) { return reinterpret_cast<unsigned char*>(data); }
}  // namespace

extern "C" {

int PLAY_CatchPic(int port, const char* fileName)
{
    QXPLAY_ENTRY("Enter PLAY_CatchPic.port:%d, sFileName:%s", port, Printable(fileName));
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->CatchPic(fileName); });
}

int PLAY_CatchPicEx(int port, const char* fileName, int picFormat)
{
    QXPLAY_ENTRY("Enter PLAY_CatchPicEx.port:%d, sFileName:%s, ePicfomat:%d", port, Printable(fileName), picFormat);
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->CatchPicEx(fileName, picFormat); });
}

int PLAY_CatchResizePic(int port, const char* fileName, int targetWidth, int targetHeight, int picFormat)
{
    QXPLAY_ENTRY("Enter PLAY_CatchResizePic.port:%d, sFileName:%s, lTargetWidth:%d, lTargetHeight:%d, ePicfomat:%d",
                 port, Printable(fileName), targetWidth, targetHeight, picFormat);
    return WithPortGraph(port, false, [&](CPlayGraph* g) {
        return g->CatchResizePic(fileName, targetWidth, targetHeight, picFormat);
    });
}

int PLAY_GetPicBMP(int port, unsigned char* buffer, unsigned int size, unsigned int* pictureSize)
{
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->GetPicBMP(buffer, size, pictureSize); });
}

int PLAY_GetPicBMPEx(int port, unsigned char* buffer, unsigned int size, unsigned int* pictureSize, int width,
                     int height, int bmpType)
{
    return WithPortGraph(port, false, [&](CPlayGraph* g) {
        return g->GetPicBMPEx(buffer, size, pictureSize, width, height, bmpType);
    });
}

int PLAY_GetPicJPEG(int port, unsigned char* buffer, unsigned int size, unsigned int* pictureSize, int quality)
{
    return WithPortGraph(port, false,
                         [&](CPlayGraph* g) { return g->GetPicJPEG(buffer, size, pictureSize, quality); });
}

int PLAY_GetPicTIFF(int port, unsigned char* buffer, unsigned int size, unsigned int* pictureSize)
{
    return WithLightGraph(port, [&](CPlayGraph* g) { return g->GetPicTIFF(buffer, size, pictureSize); }, 0);
}

int PLAY_GetLastYUVFrame(int port, FRAME_DECODE_INFO* info)
{
    QXPLAY_ENTRY("Enter PLAY_GetLastYUVFrame.nPort:%d", port);
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->GetLastYUVFrame(info); });
}

int PLAY_ConvertToBmpFile(char* buffer, int size, int width, int height, int type, const char* fileName)
{
    QXPLAY_ENTRY("Enter PLAY_ConvertToBmpFile.pBuf:%p, nSize:%d, nWidth:%d, nHeight:%d, nType:%d, sFileName:%s",
                 static_cast<void*>(buffer), size, width, height, type, Printable(fileName));
    return CPlayGraph::ConvertToBmpFileEx(Bytes(buffer), size, width, height, type, fileName, 1);
}

int PLAY_ConvertToBmpFileEx(char* buffer, int size, int width, int height, int type, const char* fileName,
                            int bmpType)
{
    QXPLAY_ENTRY("Enter PLAY_ConvertToBmpFileEx.pBuf:%p, nSize:%d, nWidth:%d, nHeight:%d, nType:%d, sFileName:%s, "
                 "nBmpType:%d",
                 static_cast<void*>(buffer), size, width, height, type, Printable(fileName), bmpType);
    return CPlayGraph::ConvertToBmpFileEx(Bytes(buffer), size, width, height, type, fileName, bmpType);
}

int PLAY_ConvertToJpegFile(char* yuvBuffer, int width, int height, int yuvType, int quality, const char* fileName)
{
    QXPLAY_ENTRY("Enter PLAY_ConvertToJpegFile.pYUVBuf:%p, nWidth:%d, nHeight:%d, YUVtype:%d, quality:%d, "
                 "sFileName:%s",
                 static_cast<void*>(yuvBuffer), width, height, yuvType, quality, Printable(fileName));
    return CPlayGraph::ConvertToJpegFile(Bytes(yuvBuffer), width, height, yuvType, quality, fileName);
}

int PLAY_GetTimePicture(const char* fileName, struct tm* time, fTimePictureCBFun callback, void* user)
{
    CTakePicture taker;
    return taker.GetPictureByTime(fileName, time, callback, user);
}

}  // extern "C"
