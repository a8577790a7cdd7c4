#pragma once
// Pictures for the image-processing tests, made once per build by ffmpeg.
#include <gtest/gtest.h>

#include <string>

#include "DecoderRecords.h"
#include "MediaTools.h"
#include "PostProcess.h"

namespace imagetest {

inline std::string Fixture(const std::string& name) { return MediaTools::FixtureDir("imageproc") + "/" + name; }

// Slopes of a few levels per sample whatever the size, one colour per 2 x 2
// block: the converters that take chroma from a block's first pixel and
// ffmpeg, which averages, then see the same chroma.
inline std::string SmoothPicture(const std::string& size)
{
    return "color=c=black:s=" + size +
           ",format=gbrp,geq=r=128+90*sin(trunc(X/2)/20)*cos(trunc(Y/2)/15):g=128+80*cos(trunc(X/2)/27)"
           ":b=128+100*sin((trunc(X/2)+trunc(Y/2))/35)";
}

// A fixture ffmpeg could not make fails the test: comparing with nothing
// would pass with nothing checked.
inline MediaTools::Bytes ReadFixture(const std::string& path, const std::string& what)
{
    if (path.empty()) {
        ADD_FAILURE() << "ffmpeg could not make " << what;
        return {};
    }
    return MediaTools::ReadFile(path);
}

// The smooth picture of `size` ("WxH") as raw `pixFmt`; empty when ffmpeg fails.
inline MediaTools::Bytes SmoothRaw(const std::string& size, const std::string& pixFmt)
{
    const std::string path = MediaTools::MakeOnce(
        Fixture("smooth-" + size + "." + pixFmt),
        MediaTools::Ffmpeg("-f lavfi -i " + MediaTools::Quote(SmoothPicture(size)) + " -frames:v 1 -pix_fmt " +
                           pixFmt + " -f rawvideo {out}"));
    return ReadFixture(path, "the smooth picture " + size + " " + pixFmt);
}

// ffmpeg's `filters` applied to the smooth picture of `size` in `pixFmt`.
inline MediaTools::Bytes FfmpegFiltered(const std::string& size, const std::string& pixFmt,
                                        const std::string& filters, const std::string& tag)
{
    if (SmoothRaw(size, pixFmt).empty())
        return {};
    const std::string path = MediaTools::MakeOnce(
        Fixture("smooth-" + size + "." + pixFmt + "." + tag),
        MediaTools::Ffmpeg("-f rawvideo -pix_fmt " + pixFmt + " -s " + size + " -i " +
                           MediaTools::Quote(Fixture("smooth-" + size + "." + pixFmt)) +
                           " -sws_flags neighbor+accurate_rnd -vf " + MediaTools::Quote(filters) +
                           " -f rawvideo {out}"));
    return ReadFixture(path, "the picture filtered by " + filters);
}

// A packed yuv420p picture as a decoded picture whose rows are `pad` bytes
// longer than its width (luma) and pad / 2 (chroma); the padding holds 0x55.
// Without a picture the planes hold only 0x55.
struct PaddedPicture {
    MediaTools::Bytes buffer;
    DEC_OUTPUT_PARAM pic{};
    PaddedPicture(int w, int h, int pad, const MediaTools::Bytes& packed)
    {
        const int sy = w + pad, sc = w / 2 + pad / 2;
        buffer.assign(size_t(sy) * h + 2 * size_t(sc) * (h / 2), 0x55);
        pic.pY = buffer.data();
        pic.pU = pic.pY + sy * h;
        pic.pV = pic.pU + sc * (h / 2);
        pic.nStrideY = sy;
        pic.nStrideU = pic.nStrideV = sc;
        pic.nWidthY = w;
        pic.nWidthU = pic.nWidthV = w / 2;
        pic.nHeightY = h;
        pic.nHeightU = pic.nHeightV = h / 2;
        if (packed.size() != size_t(w) * h * 3 / 2)
            return;
        POSTPROCESS_postprocess_fast_copy(packed.data(), w, pic.pY, sy, w, h);
        POSTPROCESS_postprocess_fast_copy(packed.data() + w * h, w / 2, pic.pU, sc, w / 2, h / 2);
        POSTPROCESS_postprocess_fast_copy(packed.data() + w * h * 5 / 4, w / 2, pic.pV, sc, w / 2, h / 2);
    }
};

}  // namespace imagetest
