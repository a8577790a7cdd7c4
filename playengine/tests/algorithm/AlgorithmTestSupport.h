#pragma once
// Pictures and the stand-in libraries' call logs for the video-algorithm tests.
#include <string>
#include <vector>

#include "DecoderRecords.h"
#include "SFPlatform.h"

namespace algotest {

// A planar 4:2:0 picture in one buffer, luma rows `stride` long.
struct Picture {
    std::vector<uint8_t> bytes;
    DEC_OUTPUT_PARAM pic{};
    Picture(int w, int h, int stride, uint8_t luma = 100)
    {
        const int cs = stride / 2;
        bytes.assign(size_t(stride) * h + 2 * size_t(cs) * (h / 2), 128);
        std::fill(bytes.begin(), bytes.begin() + size_t(stride) * h, luma);
        pic.pY = bytes.data();
        pic.pU = pic.pY + size_t(stride) * h;
        pic.pV = pic.pU + size_t(cs) * (h / 2);
        pic.nStrideY = stride;
        pic.nStrideU = pic.nStrideV = cs;
        pic.nWidthY = w;
        pic.nWidthU = pic.nWidthV = w / 2;
        pic.nHeightY = h;
        pic.nHeightU = pic.nHeightV = h / 2;
        pic.nIsUseful = 1;
    }
};

// The call log of a stand-in library the engine has loaded (empty when the
// engine has not loaded it).
inline std::string FakeLog(const char* library)
{
    void* handle = qxplay::CLoadDependLibrary::Load(library);
    auto log = handle ? reinterpret_cast<void (*)(char*, int)>(qxplay::CSFSystem::GetProcAddress(handle, "FakeAlgorithm_Log"))
                      : nullptr;
    if (log == nullptr) return {};
    std::vector<char> text(1 << 16);
    log(text.data(), int(text.size()));
    return text.data();
}

inline void ClearFakeLog(const char* library)
{
    void* handle = qxplay::CLoadDependLibrary::Load(library);
    auto clear = handle ? reinterpret_cast<void (*)()>(qxplay::CSFSystem::GetProcAddress(handle, "FakeAlgorithm_Clear"))
                        : nullptr;
    if (clear) clear();
}

}  // namespace algotest

#include "MediaTools.h"

namespace algotest {

inline std::string Fixture(const std::string& name) { return MediaTools::FixtureDir("algorithm") + "/" + name; }

// The same smooth test picture the image-processing tests use, as yuv420p.
inline MediaTools::Bytes SmoothYuv(int w, int h)
{
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    const std::string picture = "color=c=black:s=" + size +
                                ",format=gbrp,geq=r=128+90*sin(X/20)*cos(Y/15):g=128+80*cos(X/27)"
                                ":b=128+100*sin((X+Y)/35)";
    const std::string path = MediaTools::MakeOnce(
        Fixture("smooth-" + size + ".yuv"),
        MediaTools::Ffmpeg("-f lavfi -i " + MediaTools::Quote(picture) + " -frames:v 1 -pix_fmt yuv420p -f rawvideo {out}"));
    return path.empty() ? MediaTools::Bytes{} : MediaTools::ReadFile(path);
}

// ffmpeg's filter graph `filters` on that picture, as yuv420p.
inline MediaTools::Bytes FfmpegOnSmooth(int w, int h, const std::string& filters, const std::string& tag)
{
    if (SmoothYuv(w, h).empty()) return {};
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    const std::string path = MediaTools::MakeOnce(
        Fixture("smooth-" + size + "." + tag + ".yuv"),
        MediaTools::Ffmpeg("-f rawvideo -pix_fmt yuv420p -s " + size + " -i " +
                           MediaTools::Quote(Fixture("smooth-" + size + ".yuv")) + " -vf " +
                           MediaTools::Quote(filters) + " -pix_fmt yuv420p -f rawvideo {out}"));
    return path.empty() ? MediaTools::Bytes{} : MediaTools::ReadFile(path);
}

}  // namespace algotest
