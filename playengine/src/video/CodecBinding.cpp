#include "CodecBinding.h"

#include <atomic>

#include "SFPlatform.h"

namespace qxplay {

H264Functions g_h264 = {};
H265Functions g_h265 = {};
MjpegFunctions g_mjpeg = {};
Mpeg4Functions g_mpeg4 = {};
H26LFunctions g_h26l = {};

namespace {

CSFMutex g_InitDecoder;
std::atomic<int> s_h264Loaded{0};
std::atomic<int> s_h265Loaded{0};
std::atomic<int> s_mjpegLoaded{0};
std::atomic<int> s_mpeg4Loaded{0};
std::atomic<int> s_h26lLoaded{0};

// Binds a front end once, under the decoder-initialisation lock: `bind` fills
// its table, runs its set-up and answers whether every entry was there. An
// empty entry leaves the codec unbound, to be tried again.
template <typename Bind>
int BindOnce(std::atomic<int>& loaded, Bind bind)
{
    if (loaded.load() == 1) return 1;
    CSFAutoMutexLock lock(g_InitDecoder);
    if (loaded.load() == 1) return 1;
    if (!bind()) return -1;
    loaded = 1;
    return 1;
}

}  // namespace

int LoadH264Library()
{
    return BindOnce(s_h264Loaded, [] {
        g_h264.s_fH264Init = &H264_Dec_Init;
        g_h264.s_fH264Open = &H264_Dec_Open;
        g_h264.s_fH264Decode = &H264_Dec_Decode;
        g_h264.s_fH264Close = &H264_Dec_Close;
        if (!g_h264.s_fH264Init || !g_h264.s_fH264Open || !g_h264.s_fH264Decode || !g_h264.s_fH264Close) return false;
        g_h264.s_fH264Init();
        return true;
    });
}

int LoadH265Library()
{
    const int loaded = s_h265Loaded.load();
    if (loaded != 0) return loaded;
    CSFAutoMutexLock lock(g_InitDecoder);
    if (s_h265Loaded.load() != 0) return s_h265Loaded.load();
    g_h265.s_fH265Open = &Hevc_Dec_Open;
    g_h265.s_fH265Decode = &Hevc_Dec_Decode;
    g_h265.s_fH265Close = &Hevc_Dec_Close;
    // An empty entry is remembered: the codec then fails from now on.
    s_h265Loaded = g_h265.s_fH265Open && g_h265.s_fH265Decode && g_h265.s_fH265Close ? 1 : -1;
    return s_h265Loaded.load();
}

int LoadMjpegLibrary()
{
    return BindOnce(s_mjpegLoaded, [] {
        g_mjpeg.s_fMjpegInit = &MJPEG_Dec_Init;
        g_mjpeg.s_fMjpegOpen = &MJPEG_Dec_Open;
        g_mjpeg.s_fMjpegDecode = &MJPEG_Dec_Decode;
        g_mjpeg.s_fMjpegClose = &MJPEG_Dec_Close;
        if (!g_mjpeg.s_fMjpegInit || !g_mjpeg.s_fMjpegOpen || !g_mjpeg.s_fMjpegDecode || !g_mjpeg.s_fMjpegClose)
            return false;
        g_mjpeg.s_fMjpegInit();
        return true;
    });
}

int LoadMpeg4Library()
{
    return BindOnce(s_mpeg4Loaded, [] {
        g_mpeg4.s_fMpeg4Init = &MP4_Dec_Init;
        g_mpeg4.s_fMpeg4Open = &MP4_Dec_Open;
        g_mpeg4.s_fMpeg4Decode = &MP4_Dec_Decode;
        g_mpeg4.s_fMpeg4Close = &MP4_Dec_Close;
        if (!g_mpeg4.s_fMpeg4Init || !g_mpeg4.s_fMpeg4Open || !g_mpeg4.s_fMpeg4Decode || !g_mpeg4.s_fMpeg4Close)
            return false;
        g_mpeg4.s_fMpeg4Init(0);
        return true;
    });
}

// Bound without the process-wide lock: the entries are constant addresses, so
// threads racing here store the same values.
int LoadH26LLibrary()
{
    if (s_h26lLoaded.load() == 1) return 1;
    g_h26l.s_fH26LDecOpen = &H26L_Dec_Open;
    g_h26l.s_fH26LDecStart = &H26L_Dec_Start;
    g_h26l.s_fH26LDecClose = &H26L_Dec_Close;
    if (!g_h26l.s_fH26LDecOpen || !g_h26l.s_fH26LDecStart || !g_h26l.s_fH26LDecClose) return -1;
    s_h26lLoaded = 1;
    return 1;
}

}  // namespace qxplay
