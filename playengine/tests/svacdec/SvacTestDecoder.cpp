/*
 * Decodes hand-written test streams with a decoder whose macroblock readers are swapped for simple
 * ones, and builds those streams. The constructor installs the readers in the context, and the
 * decoder calls them while decode() runs. They reach the instance's log through one global
 * pointer, so two instances must not decode at the same time. The value byte the slice builders
 * write is the one the readers take, so both sides have to change together.
 */
#include "SvacTestDecoder.h"

#include <cstring>

namespace svactest {

namespace {

std::vector<MbVisit>* g_visits = nullptr;

int read_macroblock(SvacContext* s, int type, char kind, bool skipped)
{
    QX_SVACDEC_svac_init_mb(s);
    SvacLayer& l = svac_layer(s);
    if (g_visits) g_visits->push_back({l.mb_index, type, l.neighbours, kind});
    const int value = skipped ? 0x11 : int(svac_get_bits(&s->br, 8));
    // The visit is already logged at this point, but no sample has been written.
    if (value == 0xFF) return -8;
    const int bytes = svac_sample_bytes(s);
    for (int y = 0; y < 16; ++y) {
        // The stride counts bytes at both depths, so the row is found before the cast to 16-bit
        // samples.
        uint8_t* row = l.y_addr + ptrdiff_t(y) * l.y_stride;
        for (int x = 0; x < 16; ++x) {
            if (bytes == 2)
                reinterpret_cast<uint16_t*>(row)[x] = uint16_t(value);
            else
                row[x] = uint8_t(value);
        }
    }
    return 0;
}

int mb_i(SvacContext* s, int type) { return read_macroblock(s, type, 'I', false); }
// Type 6 here and type 30 in mb_b have no byte in the stream; reading one would shift the data
// that follows.
int mb_p(SvacContext* s, int type) { return read_macroblock(s, type, 'P', type == 6); }
int mb_b(SvacContext* s, int type) { return read_macroblock(s, type, 'B', type == 30); }

}  // namespace

TestDecoder::TestDecoder()
{
    QX_SVAC_Dec_Init(QX_SVAC_Dec_GetCPUCaps());
    ctx_ = static_cast<SvacContext*>(QX_SVAC_Dec_Open());
    ctx_->mb_layer = {mb_i, mb_p, mb_b};
}

TestDecoder::~TestDecoder() { QX_SVAC_Dec_Close(ctx_); }

int TestDecoder::decode(const std::vector<uint8_t>& bytes, int layer_mask)
{
    SvacInputUnit in{bytes.data(), int32_t(bytes.size()), layer_mask};
    // The log grows from call to call, so a test that wants one picture's visits clears it first.
    g_visits = &visits;
    const int r = QX_SVAC_Dec_Decode(ctx_, &in, &picture, &ext);
    g_visits = nullptr;
    return r;
}

int sample_of(const SvacPicture& p, int mb_x, int mb_y)
{
    const uint8_t* at = p.plane[0] + ptrdiff_t(16) * mb_y * p.stride[0];
    if (p.bit_depth > 8) return reinterpret_cast<const uint16_t*>(at)[16 * mb_x];
    return at[16 * mb_x];
}

std::vector<uint8_t> slice_unit(int unit_type, const SliceHeader& h, const std::function<void(BitWriter&)>& data)
{
    BitWriter w;
    slice_header(w, h);
    data(w);
    w.trailing();
    return nal(unit_type, w.bytes());
}

std::vector<uint8_t> intra_slice(int frame_num, int count, int value, bool idr, int first_mb, int unit_type)
{
    SliceHeader h;
    h.frame_num = frame_num;
    h.idr = idr;
    h.first_mb = first_mb;
    h.slice_type = kI;
    if (unit_type < 0) unit_type = idr ? kIdr : kSlice;
    return slice_unit(unit_type, h, [&](BitWriter& w) {
        for (int i = 0; i < count; ++i) {
            w.ue(0);
            w.byte(uint8_t(value));
        }
    });
}

std::vector<uint8_t> skipped_p_slice(int frame_num, int count, int unit_type)
{
    SliceHeader h;
    h.frame_num = frame_num;
    h.slice_type = kP;
    // One run covers all the macroblocks, so no type or value byte follows it.
    return slice_unit(unit_type, h, [&](BitWriter& w) { w.ue(count); });
}

std::vector<uint8_t> headers(int mb_width, int mb_height)
{
    Sps s;
    s.mb_width = mb_width;
    s.mb_height = mb_height;
    return concat({nal(kSps, sps(s)), nal(kPps, pps(Pps{}))});
}

}  // namespace svactest
