// Local decoding of a live view or playback: colours, sound, volume, large
// pictures, captures, the play port and frame rates. A play handle belongs to
// one of the two modules, so each function asks the live view first and the
// playback module when the live view does not hold it.
#include "ExportFrame.h"
#include "Modules.h"
#include "PlaybackModule.h"
#include "media/RealPlay.h"

using namespace apiframe;
using apimodules::RealPlay;

namespace {

const unsigned kPlayTypes = Types({COnlineDeviceInfo::HT_REALPLAY, COnlineDeviceInfo::HT_PLAYBACK});

unsigned char cut(unsigned int value)
{
    return static_cast<unsigned char>(value);
}

} // namespace

BOOL CLIENT_ClientSetVideoEffect(LLONG lPlayHandle, unsigned int nBrightness, unsigned int nContrast,
                                 unsigned int nHue, unsigned int nSaturation)
{
    API_ENTER("Enter CLIENT_ClientSetVideoEffect. [lPlayHandle=%ld, brightness=%u, contrast=%u, hue=%u, "
              "saturation=%u.]",
              lPlayHandle, nBrightness, nContrast, nHue, nSaturation);
    const unsigned char b = cut(nBrightness), c = cut(nContrast), h = cut(nHue), s = cut(nSaturation);
    return OnService<AsBool>(
        API_CALL("CLIENT_ClientSetVideoEffect"), lPlayHandle, kPlayTypes, Bridge::Served,
        [&] { return g_AVDuzADEMgr.ClientSetVideoEffect(lPlayHandle, b, c, h, s); },
        [&] {
            return FirstOf([&] { return RealPlay().SetDecoderVideoEffect(lPlayHandle, b, c, h, s); },
                           [&] { return apiplayback::SetDecoderVideoEffect(lPlayHandle, b, c, h, s); });
        });
}

BOOL CLIENT_ClientGetVideoEffect(LLONG lPlayHandle, unsigned char* nBrightness, unsigned char* nContrast,
                                 unsigned char* nHue, unsigned char* nSaturation)
{
    API_ENTER("Enter CLIENT_ClientGetVideoEffect. [lPlayHandle=%ld, brightness=%p, contrast=%p, hue=%p, "
              "saturation=%p.]",
              lPlayHandle, Ptr(nBrightness), Ptr(nContrast), Ptr(nHue), Ptr(nSaturation));
    const Call call = API_QUIET_CALL("CLIENT_ClientGetVideoEffect");
    const BOOL done = OnService<AsBool>(
        call, lPlayHandle, kPlayTypes, Bridge::Served,
        [&] { return g_AVDuzADEMgr.ClientGetVideoEffect(lPlayHandle, nBrightness, nContrast, nHue, nSaturation); },
        [&] {
            return FirstOf(
                [&] { return RealPlay().GetDecoderVideoEffect(lPlayHandle, nBrightness, nContrast, nHue, nSaturation); },
                [&] {
                    return apiplayback::GetDecoderVideoEffect(lPlayHandle, nBrightness, nContrast, nHue, nSaturation);
                });
        });
    if (nBrightness && nContrast && nHue && nSaturation)
        Leave(call, "Leave CLIENT_ClientGetVideoEffect. [ret=%d, brightness=%u, contrast=%u, hue=%u, saturation=%u]",
              done, *nBrightness, *nContrast, *nHue, *nSaturation);
    else
        Leave(call, "Leave CLIENT_ClientGetVideoEffect. [ret=%d]", done);
    return done;
}

BOOL CLIENT_OpenSound(LLONG hPlayHandle)
{
    API_ENTER("Enter CLIENT_OpenSound. [hPlayHandle=%ld.]", hPlayHandle);
    return OnService<AsBool>(
        API_CALL("CLIENT_OpenSound"), hPlayHandle, kPlayTypes, Bridge::Served,
        [&] { return g_AVDuzADEMgr.OpenSound(hPlayHandle); },
        [&] {
            return FirstOf([&] { return RealPlay().Decoder_OpenSound(hPlayHandle); },
                           [&] { return apiplayback::Decoder_OpenSound(hPlayHandle); });
        });
}

BOOL CLIENT_CloseSound(void)
{
    API_ENTER("Enter CLIENT_CloseSound.");
    // Whichever module has sound open closes it; the bridge is always asked.
    FirstOf([] { return RealPlay().Decoder_CloseSound(); }, [] { return apiplayback::Decoder_CloseSound(); });
    g_AVDuzADEMgr.CloseSound();
    API_ENTER("Leave CLIENT_CloseSound. [ret=true].");
    return TRUE;
}

BOOL CLIENT_SetVolume(LLONG lPlayHandle, int nVolume)
{
    API_ENTER("Enter CLIENT_SetVolume. [lPlayHandle=%ld, nVolume=%d.]", lPlayHandle, nVolume);
    return OnService<AsBool>(
        API_CALL("CLIENT_SetVolume"), lPlayHandle, kPlayTypes, Bridge::Served,
        [&] { return g_AVDuzADEMgr.SetVolume(lPlayHandle, nVolume); },
        [&] {
            return FirstOf([&] { return RealPlay().SetVolume(lPlayHandle, nVolume); },
                           [&] { return apiplayback::SetVolume(lPlayHandle, nVolume); });
        });
}

BOOL CLIENT_PlayEnableLargePicAdjustment(LLONG lPlayHandle, BOOL bEnable)
{
    API_ENTER("Enter CLIENT_PlayEnableLargePicAdjustment. [lPlayHandle=%ld, bEnable=%d.]", lPlayHandle, bEnable);
    const unsigned int enable = static_cast<unsigned int>(bEnable);
    return OnService<AsBool>(API_CALL("CLIENT_PlayEnableLargePicAdjustment"), lPlayHandle, kPlayTypes,
                             Bridge::Refused, NoBridge(), [&] {
                                 return FirstOf(
                                     [&] { return RealPlay().PlayEnableLargePicAdjustment(lPlayHandle, enable); },
                                     [&] { return apiplayback::PlayEnableLargePicAdjustment(lPlayHandle, enable); });
                             });
}

BOOL CLIENT_CapturePicture(LLONG hPlayHandle, const char* pchPicFileName)
{
    return CLIENT_CapturePictureEx(hPlayHandle, pchPicFileName, 0);
}

BOOL CLIENT_CapturePictureEx(LLONG hPlayHandle, const char* pchPicFileName, int eFormat)
{
    API_ENTER("Enter CLIENT_CapturePictureEx. [hPlayHandle=%ld. pchPicFileName=%s, eFormat=%d.]", hPlayHandle,
              Text(pchPicFileName), eFormat);
    return OnService<AsBool>(
        API_CALL("CLIENT_CapturePictureEx"), hPlayHandle, kPlayTypes, Bridge::Served,
        [&] { return g_AVDuzADEMgr.CapturePicture(hPlayHandle, pchPicFileName, 0); },
        [&] {
            return FirstOf([&] { return RealPlay().CapturePicture(hPlayHandle, pchPicFileName, eFormat); },
                           [&] { return apiplayback::CapturePicture(hPlayHandle, pchPicFileName, eFormat); });
        });
}

BOOL CLIENT_GetPicJPEG(LLONG hPlayHandle, unsigned char* pJpegBuf, unsigned int dwBufSize, unsigned int* pJpegSize,
                       int quality)
{
    API_ENTER("Enter CLIENT_GetPicJPEG. [hPlayHandle=%ld, pJpegBuf=%p, dwBufSize=%u, pJpegSize=%p, quality=%d.]",
              hPlayHandle, Ptr(pJpegBuf), dwBufSize, Ptr(pJpegSize), quality);
    return Direct<AsVerdict>(API_CALL("CLIENT_GetPicJPEG"), [&] {
        const int live = RealPlay().GetPicJPEG(hPlayHandle, pJpegBuf, dwBufSize, pJpegSize, quality);
        return live ? live : apiplayback::GetPicJPEG(hPlayHandle, pJpegBuf, dwBufSize, pJpegSize, quality);
    });
}

int CLIENT_GetPlayBackPort(LLONG hPlayBackHandle)
{
    API_ENTER("Enter CLIENT_GetPlayBackPort. [hPlayBackHandle=%ld.]", hPlayBackHandle);
    return Direct<AsPort>(API_CALL("CLIENT_GetPlayBackPort"),
                          [&] { return apiplayback::GetPlayPort(hPlayBackHandle); });
}

BOOL CLIENT_GetFramePlayBack(LLONG lPlayHandle, int* fileframerate, int* playframerate)
{
    if (BridgeOwnsService(lPlayHandle, Types({COnlineDeviceInfo::HT_PLAYBACK}))) {
        g_Manager.SetLastError(CLIENT_ERR_NOT_SUPPORTED);
        return FALSE;
    }
    if (apiplayback::GetFramePlayBack(lPlayHandle, fileframerate, playframerate) >= 0) return TRUE;
    const int live = RealPlay().GetFrameRealPlay(lPlayHandle, fileframerate, playframerate);
    return AsBool::From(live);
}
