#include "PlaybackModule.h"

#include "Modules.h"
#include "manager/Manager.h"
#include "media/record/SearchRecordAndPlayBack.h"

using apimodules::Records;

namespace apiplayback {

int SetDecoderVideoEffect(long handle, unsigned char brightness, unsigned char contrast, unsigned char hue,
                          unsigned char saturation)
{
    return Records().SetDecoderVideoEffect(handle, brightness, contrast, hue, saturation);
}

int GetDecoderVideoEffect(long handle, unsigned char* brightness, unsigned char* contrast, unsigned char* hue,
                          unsigned char* saturation)
{
    return Records().GetDecoderVideoEffect(handle, brightness, contrast, hue, saturation);
}

int Decoder_OpenSound(long handle) { return Records().Decoder_OpenSound(handle); }
int Decoder_CloseSound() { return Records().Decoder_CloseSound(); }
int SetVolume(long handle, int volume) { return Records().SetVolume(handle, volume); }

int PlayEnableLargePicAdjustment(long handle, unsigned int enable)
{
    return Records().PlayEnableLargePicAdjustment(handle, static_cast<int>(enable));
}

int CapturePicture(long handle, const char* fileName, int format)
{
    return Records().CapturePicture(handle, fileName, format);
}

int GetPicJPEG(long handle, unsigned char* buffer, unsigned int size, unsigned int* jpegSize, int quality)
{
    return Records().GetPicJPEG(handle, buffer, size, jpegSize, quality);
}

int GetPlayPort(long handle) { return Records().GetPlayPort(handle); }

int GetFramePlayBack(long handle, int* fileFrameRate, int* playFrameRate)
{
    return Records().GetFramePlayBack(handle, fileFrameRate, playFrameRate);
}

int SetSecurityKey(long handle, char* key, unsigned int length)
{
    return Records().SetSecurityKey(handle, key, length);
}

} // namespace apiplayback
