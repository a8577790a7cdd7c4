#include "PlaybackModule.h"

#include "manager/Manager.h"

namespace apiplayback {

namespace {

const int kNotBuilt = static_cast<int>(0x80000017);

int notBuiltAsFalse(int failure)
{
    g_Manager.SetLastError(static_cast<unsigned int>(kNotBuilt));
    return failure;
}

} // namespace

int SetDecoderVideoEffect(long, unsigned char, unsigned char, unsigned char, unsigned char) { return kNotBuilt; }
int GetDecoderVideoEffect(long, unsigned char*, unsigned char*, unsigned char*, unsigned char*) { return kNotBuilt; }
int Decoder_OpenSound(long) { return kNotBuilt; }
int Decoder_CloseSound() { return kNotBuilt; }
int SetVolume(long, int) { return kNotBuilt; }
int PlayEnableLargePicAdjustment(long, unsigned int) { return kNotBuilt; }
int CapturePicture(long, const char*, int) { return kNotBuilt; }
int GetPicJPEG(long, unsigned char*, unsigned int, unsigned int*, int) { return notBuiltAsFalse(0); }
int GetPlayPort(long) { return notBuiltAsFalse(-1); }
int GetFramePlayBack(long, int*, int*) { return kNotBuilt; }
int SetSecurityKey(long, char*, unsigned int) { return kNotBuilt; }

} // namespace apiplayback
