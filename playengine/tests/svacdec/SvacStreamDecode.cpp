#include "SvacStreamDecode.h"

#include <cstring>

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
    static SvacExtInfo ext;
    const int r = QX_SVAC_Dec_Decode(handle_, &in, &pic, &ext);
    if (pic.got_picture) {
        pictures.push_back(copy_picture(pic));
        layers.push_back(pic.layer);
    }
    return r;
}

Picture copy_picture(const SvacPicture& p)
{
    Picture out(p.width, p.height, p.chroma_format, p.bit_depth);
    for (int pl = 0; pl < out.planes(); ++pl)
        for (int y = 0; y < out.plane_height(pl); ++y)
            memcpy(out.at(pl, 0, y), p.plane[pl] + ptrdiff_t(y) * p.stride[pl], size_t(out.stride[pl]));
    return out;
}

}  // namespace svactest
