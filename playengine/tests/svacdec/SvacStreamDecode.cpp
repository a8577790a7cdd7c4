/*
 * Drives the decoder through its exports and turns what it hands back into Picture objects that
 * compare sample by sample. A StreamDecoder owns one decoder handle from construction to
 * destruction, and decode() appends a copy of the picture and its layer number, so the two vectors
 * stay parallel. reference() bypasses the output and reads a layer's reference frames from the
 * decoder context. Both ways end in copy_picture().
 */
#include "SvacStreamDecode.h"

#include <cstring>

#include "SvacContext.h"

namespace svactest {

StreamDecoder::StreamDecoder()
{
    QX_SVAC_Dec_Init(QX_SVAC_Dec_GetCPUCaps());
    handle_ = QX_SVAC_Dec_Open();
}

StreamDecoder::~StreamDecoder() { QX_SVAC_Dec_Close(handle_); }

int StreamDecoder::decode(const std::vector<uint8_t>& units, int layer_mask)
{
    SvacInputUnit in{units.data(), int32_t(units.size()), layer_mask};
    SvacPicture pic{};
    // Static, so one record is shared by all decoders and keeps its contents between calls.
    // Nothing here reads it back.
    static SvacExtInfo ext;
    const int r = QX_SVAC_Dec_Decode(handle_, &in, &pic, &ext);
    // One call yields at most one picture, so a buffer holding several must be fed again from
    // where the returned length ends.
    if (pic.got_picture) {
        pictures.push_back(copy_picture(pic));
        layers.push_back(pic.layer);
    }
    return r;
}

Picture StreamDecoder::reference(int layer, int which)
{
    auto* s = static_cast<SvacContext*>(handle_);
    const SvacFrame* f = which ? s->layers[layer].ref1 : s->layers[layer].ref0;
    // An empty slot gives a default Picture.
    if (!f) return {};
    SvacPicture p{};
    for (int i = 0; i < 3; ++i) {
        // Monochrome frames have fewer than three planes, and the others are passed as null with
        // stride 0.
        p.plane[i] = i < f->planes ? f->plane[i] : nullptr;
        p.stride[i] = i < f->planes ? f->stride[i] : 0;
    }
    p.width = f->width;
    p.height = f->height;
    p.chroma_format = s->sps->chroma_format;
    p.bit_depth = s->sps->bit_depth_luma_minus8 + 8;
    return copy_picture(p);
}

Picture copy_picture(const SvacPicture& p)
{
    Picture out(p.width, p.height, p.chroma_format, p.bit_depth);
    // Rows are copied one at a time because the decoder's stride may exceed the copy's, for
    // instance through padding.
    for (int pl = 0; pl < out.planes(); ++pl)
        for (int y = 0; y < out.plane_height(pl); ++y)
            memcpy(out.at(pl, 0, y), p.plane[pl] + ptrdiff_t(y) * p.stride[pl], size_t(out.stride[pl]));
    return out;
}

std::string first_difference(const Picture& a, const Picture& b)
{
    if (a.width != b.width || a.height != b.height || a.planes() != b.planes()) return "geometry differs";
    for (int pl = 0; pl < a.planes(); ++pl)
        for (int y = 0; y < a.plane_height(pl); ++y)
            for (int x = 0; x < a.plane_width(pl); ++x)
                if (a.get(pl, x, y) != b.get(pl, x, y))
                    return "plane " + std::to_string(pl) + " at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                           std::to_string(a.get(pl, x, y)) + " vs " + std::to_string(b.get(pl, x, y));
    return "";
}

void PrintTo(const Picture& p, std::ostream* os)
{
    *os << p.width << "x" << p.height << " format " << p.chroma_format << " first samples " << p.get(0, 0, 0) << ","
        << p.get(0, 1, 0);
}

}  // namespace svactest
