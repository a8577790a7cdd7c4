// The operations of the playback module that the decoder controls fall back
// to when the live-view module does not hold a play handle.
#pragma once

namespace apiplayback {

int SetDecoderVideoEffect(long lPlayHandle, unsigned char brightness, unsigned char contrast, unsigned char hue,
                          unsigned char saturation);
int GetDecoderVideoEffect(long lPlayHandle, unsigned char* brightness, unsigned char* contrast, unsigned char* hue,
                          unsigned char* saturation);
int Decoder_OpenSound(long hPlayHandle);
int Decoder_CloseSound();
int SetVolume(long lPlayHandle, int nVolume);
int PlayEnableLargePicAdjustment(long lPlayHandle, unsigned int bEnable);
int CapturePicture(long hPlayHandle, const char* pchPicFileName, int eFormat);
// TRUE, or FALSE with the last error set.
int GetPicJPEG(long hPlayHandle, unsigned char* pJpegBuf, unsigned int dwBufSize, unsigned int* pJpegSize,
               int quality);
// The play port, or -1 with the last error set.
int GetPlayPort(long hPlayBackHandle);
int GetFramePlayBack(long lPlayHandle, int* fileFrameRate, int* playFrameRate);
int SetSecurityKey(long lPlayHandle, char* szKey, unsigned int nKeyLen);

} // namespace apiplayback
