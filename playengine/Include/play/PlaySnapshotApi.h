#pragma once
// Exported snapshots: the last shown picture of a port as a picture file or
// buffer, a caller's YUV picture as a BMP or JPEG file, and the picture of a
// given second of a recording.
#include <time.h>

#include "StrovinExport.h"
#include "play/PlayApi.h"

#ifdef __cplusplus
extern "C" {
#endif

// Picture formats (picFormat); any other number writes a 32-bit BMP.
#define PLAY_PIC_BMP32 0
#define PLAY_PIC_JPEG100 1  // JPEG of quality 100
#define PLAY_PIC_JPEG70 2
#define PLAY_PIC_JPEG50 3
#define PLAY_PIC_JPEG30 4
#define PLAY_PIC_JPEG10 5
#define PLAY_PIC_BMP24 6
#define PLAY_PIC_TIFF 7
// The BMP kinds of bmpType; any other number writes a 32-bit BMP.
#define PLAY_BMP_32 0
#define PLAY_BMP_24 1
STROVIN_API int PLAY_CatchPic(int port, const char* fileName);
STROVIN_API int PLAY_CatchPicEx(int port, const char* fileName, int picFormat);
STROVIN_API int PLAY_CatchResizePic(int port, const char* fileName, int targetWidth, int targetHeight,
                                    int picFormat);
STROVIN_API int PLAY_GetPicBMP(int port, unsigned char* buffer, unsigned int size, unsigned int* pictureSize);
STROVIN_API int PLAY_GetPicBMPEx(int port, unsigned char* buffer, unsigned int size, unsigned int* pictureSize,
                                 int width, int height, int bmpType);
STROVIN_API int PLAY_GetPicJPEG(int port, unsigned char* buffer, unsigned int size, unsigned int* pictureSize,
                                int quality);
STROVIN_API int PLAY_GetPicTIFF(int port, unsigned char* buffer, unsigned int size, unsigned int* pictureSize);
STROVIN_API int PLAY_GetLastYUVFrame(int port, FRAME_DECODE_INFO* info);
// The layouts of a caller's YUV picture for PLAY_ConvertToJpegFile (yuvType).
// A row of the planar and semi-planar ones holds the width rounded up to 4
// samples (a chroma row half of that, except where said); a row of the packed
// 4:2:2 ones 2 bytes a pixel of the width rounded up to even, of AYUV 4.
#define PLAY_YUV_UYVY 1  // packed 4:2:2: U, Y0, V, Y1
#define PLAY_YUV_YUY2 2  // packed 4:2:2: Y0, U, Y1, V
#define PLAY_YUV_I420 3  // planar 4:2:0: Y, then U, then V (the engine's own pictures)
#define PLAY_YUV_IMC1 4  // planar 4:2:0: Y, then V, then U, chroma rows as long as luma rows
#define PLAY_YUV_IMC3 5  // planar 4:2:0: Y, then U, then V, chroma rows as long as luma rows
#define PLAY_YUV_IMC2 6  // 4:2:0: Y, then rows that hold a V row and a U row side by side
#define PLAY_YUV_IMC4 7  // 4:2:0: Y, then rows that hold a U row and a V row side by side
#define PLAY_YUV_AYUV 8  // packed 4:4:4 of 4 bytes a pixel: V, U, Y, alpha
#define PLAY_YUV_NV12 9  // 4:2:0: Y, then the U and V samples interleaved
// The BMP calls take planar 4:2:0 (PLAY_YUV_I420) whatever their type says.
STROVIN_API int PLAY_ConvertToBmpFile(char* buffer, int size, int width, int height, int type, const char* fileName);
STROVIN_API int PLAY_ConvertToBmpFileEx(char* buffer, int size, int width, int height, int type,
                                        const char* fileName, int bmpType);
STROVIN_API int PLAY_ConvertToJpegFile(char* yuvBuffer, int width, int height, int yuvType, int quality,
                                       const char* fileName);
typedef void (*fTimePictureCBFun)(int port, char* data, int size, FRAME_INFO* info, void* user, int reserved);
// time: calendar year in full, month from 1, local time.
STROVIN_API int PLAY_GetTimePicture(const char* fileName, struct tm* time, fTimePictureCBFun callback, void* user);

#ifdef __cplusplus
}  // extern "C"
#endif
