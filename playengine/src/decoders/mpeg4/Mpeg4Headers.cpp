// Header syntax of MPEG-4 part 2 visual streams: start codes up to the first
// VOP header, the video object layer, the VOP header and video packet headers.
#include "Mpeg4Types.h"
#include "Infra/ConsoleLog.h"

namespace mpeg4 {

namespace {

// Full 32-bit values, prefix included, so they compare directly with what Show(32) returns.
enum : uint32_t {
    VOS_START = 0x1B0, VOS_END = 0x1B1, USER_DATA = 0x1B2, GOV_START = 0x1B3, VO_START = 0x1B5, VOP_START = 0x1B6,
};

// Intra DC has its own code while the quantiser is below the chosen entry. Quantisers run from 1
// to 31, so 32 means always and 1 means never.
const int intra_dc_threshold_table[8] = {32, 13, 15, 17, 19, 21, 23, 1};

// The bit is passed over without a check, so a marker of 0 does not stop the parse.
void Marker(Bitstream& bs)
{
    bs.Skip(1);
}

// Number of bits needed to write v: 98 takes 7, and 0 takes none.
int BitsOf(uint32_t v)
{
    int n = 0;
    while (v) {
        ++n;
        v >>= 1;
    }
    return n;
}

// A downloaded matrix in zigzag order; a 0 ends it and the last value repeats.
void MPEG4_DEC_bs_get_matrix(Bitstream& bs, uint8_t* matrix)
{
    int last = 0, i = 0;
    for (; i < 64; ++i) {
        const int value = int(bs.Get(8));
        if (value == 0) break;
        last = value;
        matrix[scan_tables[0][i]] = uint8_t(value);
    }
    // A download of 8, 16, 0 gives 8 at the first position and 16 at the other 63. If the first
    // value is already 0, the whole matrix is 0, which InstallMatrix detects.
    for (; i < 64; ++i) matrix[scan_tables[0][i]] = uint8_t(last);
}

// A matrix of zeros would divide by nothing: such a download takes the default.
void InstallMatrix(Bitstream& bs, DECODER* dec, bool intra)
{
    uint8_t matrix[64];
    const bool load = bs.Get1() != 0;
    if (load) MPEG4_DEC_bs_get_matrix(bs, matrix);
    // The load test comes first because the local matrix is filled only by a download. Without one
    // the default is installed, so no matrix from an earlier layer stays in force.
    const uint8_t* chosen = load && matrix[0] != 0 ? matrix
                            : intra                ? MPEG4_DEC_get_default_intra_matrix()
                                                   : MPEG4_DEC_get_default_inter_matrix();
    if (intra)
        MPEG4_DEC_set_intra_matrix1(dec->matrices, chosen);
    else
        MPEG4_DEC_set_inter_matrix1(dec->matrices, chosen);
}

// 1 on a complete VOL, -1 refused, -3 or the size code on a size change.
int ReadVol(Bitstream& bs, DECODER* dec, const FRAME& frame)
{
    bs.Skip(1);  // random_accessible_vol
    const int typeIndication = int(bs.Get(8));
    if (typeIndication != 0 && typeIndication != 1 && typeIndication != 3 && typeIndication != 4)
        Velkor::Infra::printDiagnostic(2, "%s:%d:WARN: Advanced simple profile\n", __FILE__, __LINE__);
    // Version 1 is assumed unless the stream names another; it decides which optional fields are
    // present further down.
    int verid = 1;
    if (bs.Get1()) {
        verid = int(bs.Get(4));
        bs.Skip(3);
    }
    if (bs.Get(4) == 15) bs.Skip(16);  // extended pixel aspect ratio
    if (bs.Get1()) {                   // vol_control_parameters
        bs.Skip(2);
        bs.Skip(1);
        if (bs.Get1()) {
            static const int kVbv[] = {15, 1, 15, 1, 15, 1, 3, 11, 1, 15, 1};
            // The lengths add up to 79 bits, skipped in pieces.
            for (int n : kVbv) bs.Skip(n);
        }
    }
    dec->shape = int(bs.Get(2));
    if (dec->shape == SHAPE_GRAY && verid != 1) bs.Skip(4);
    Marker(bs);
    const uint32_t resolution = bs.Get(16);
    // Bits for values 0 to resolution - 1: 25 gives 5. Resolution 0 is caught before the
    // subtraction can wrap, and resolution 1, which would give 0 bits, is raised to 1 below.
    dec->time_inc_bits = resolution > 0 ? BitsOf(resolution - 1) : 1;
    if (dec->time_inc_bits < 1) dec->time_inc_bits = 1;
    Marker(bs);
    if (bs.Get1()) bs.Skip(dec->time_inc_bits);  // fixed_vop_rate

    if (dec->shape == SHAPE_BINARY_ONLY) {
        if (verid != 1 && bs.Get1()) return -1;  // scalability
        bs.Skip(1);
        return 1;
    }
    if (dec->shape == SHAPE_RECT) {
        Marker(bs);
        const int width = int(bs.Get(13));
        Marker(bs);
        const int height = int(bs.Get(13));
        Marker(bs);
        if (width == 0 || height == 0) return -1;
        // A larger area than the current layout is only reported, with the decoder's size
        // unchanged, so that the caller can first check the pool frame. A 720x576 layer on a
        // 2000x2000 layout is smaller and takes the -3 way instead.
        if (int64_t(width + 64) * (height + 64) > int64_t(frame.width + 64) * (frame.height + 64))
            return int(0x80000000u | uint32_t(width) << 15 | uint32_t(height));
        if (width != dec->width || height != dec->height) {
            dec->width = width;
            dec->height = height;
            dec->vol_seen = 1;
            return -3;
        }
    }
    dec->interlaced = int(bs.Get1());
    bs.Skip(1);  // obmc_disable
    if (bs.Get(verid == 1 ? 1 : 2) != 0) return -1;  // sprites and global motion compensation
    if (verid != 1 && dec->shape != SHAPE_RECT) bs.Skip(1);
    if (bs.Get1()) {
        dec->quant_bits = int(bs.Get(4));
        bs.Skip(4);
    } else {
        dec->quant_bits = 5;
    }
    if (dec->shape == SHAPE_GRAY) bs.Skip(3);
    dec->quant_type = int(bs.Get1());
    if (dec->quant_type) {
        if (dec->shape == SHAPE_GRAY) return -1;
        InstallMatrix(bs, dec, true);
        InstallMatrix(bs, dec, false);
    }
    dec->quarter_sample = verid != 1 ? int(bs.Get1()) : 0;
    // The flag is inverted: 0 announces complexity data, which is refused.
    if (bs.Get1() == 0) return -1;  // complexity estimation
    bs.Skip(1);                     // resync_marker_disable: markers are always looked for
    if (bs.Get1()) bs.Skip(1);      // data_partitioned: reversible_vlc
    if (verid != 1) {
        if (bs.Get1()) bs.Skip(3);  // newpred
        if (bs.Get1()) return -1;   // reduced resolution
    }
    dec->scalability = uint8_t(bs.Get1());
    if (dec->scalability) return -1;
    return 1;
}

int ReadVop(Bitstream& bs, DECODER* dec, VopParams& vop)
{
    const int type = int(bs.Get(2));
    while (bs.Get1()) {
        // Without this test a run of 1 bits would keep the loop reading beyond the input.
        if (bs.Consumed() >= bs.length) return -1;  // modulo_time_base running off the data
    }
    Marker(bs);
    if (dec->time_inc_bits) bs.Skip(dec->time_inc_bits);
    Marker(bs);
    // A not-coded VOP ends here, before any quantiser or vector range is sent.
    if (!bs.Get1()) return VOP_NOT_CODED;
    const bool predicted = type == VOP_P || type == VOP_S;
    if (predicted && dec->shape != SHAPE_BINARY_ONLY) vop.rounding = int(bs.Get1());
    if (dec->shape != SHAPE_RECT) {
        // Four 13-bit fields, each followed by a marker bit.
        bs.Skip(14 * 4);
        bs.Skip(1);
        if (bs.Get1()) bs.Skip(8);
    }
    if (dec->shape != SHAPE_BINARY_ONLY) {
        vop.intra_dc_threshold = intra_dc_threshold_table[bs.Get(3)];
        // Cleared for each VOP so that values from an interlaced one do not carry over to a
        // progressive one.
        dec->top_field_first = dec->alternate_vertical_scan = 0;
        if (dec->interlaced) {
            dec->top_field_first = int(bs.Get1());
            dec->alternate_vertical_scan = int(bs.Get1());
        }
    }
    vop.quant = int(bs.Get(dec->quant_bits));
    if (vop.quant < 1) vop.quant = 1;
    if (type != VOP_I) {
        // A 0 is let through here; the macroblock code raises it to 1 where it is used.
        vop.fcode_forward = int(bs.Get(3));
        if (type == VOP_B) vop.fcode_backward = int(bs.Get(3));
    }
    if (!dec->scalability && dec->shape != SHAPE_RECT && type != VOP_I) bs.Skip(1);
    return type;
}

}  // namespace

// Walks byte-aligned start codes, taking in layer headers on the way, and stops at the first VOP
// with its type. Running out of data gives -1; a size change passes ReadVol's code straight to the
// caller.
int MPEG4_DEC_BitstreamReadHeaders(Bitstream& bs, DECODER* dec, const FRAME& frame, VopParams& vop)
{
    for (;;) {
        bs.ByteAlign();
        const uint32_t code = bs.Show(32);
        if (code == VOS_START) {
            bs.Skip(40);
        } else if ((code >= 0x100 && code <= 0x11F) || code == VOS_END) {
            bs.Skip(32);
        } else if (code >= 0x120 && code <= 0x12F) {
            bs.Skip(32);
            const int ret = ReadVol(bs, dec, frame);
            if (ret != 1) return ret;
            dec->vol_seen = 1;
        } else if (code == USER_DATA) {
            // Only the start code is skipped; the user bytes are then passed one at a time by the
            // last branch.
            bs.Skip(32);
        } else if (code == GOV_START) {
            bs.Skip(32 + 5 + 6 + 1 + 6 + 1 + 1);
        } else if (code == VO_START) {
            bs.Skip(32);
            if (bs.Get1()) bs.Skip(7);
            // Only a visual object of type 1, video, is accepted.
            if (bs.Get(4) != 1) return -1;
            if (bs.Get1()) {
                bs.Skip(4);
                if (bs.Get1()) bs.Skip(24);
            }
        } else if (code == VOP_START) {
            if (!dec->vol_seen) {
                Velkor::Infra::printDiagnostic(2, "Error: vol not found before decode vop\n");
                // Unlike -1, this leaves the reference in place and lets the caller drop the data
                // without an error.
                return -2;
            }
            bs.Skip(32);
            return ReadVop(bs, dec, vop);
        } else {
            bs.Skip(8);
        }
        if (bs.Consumed() >= bs.length) return -1;
    }
}

int MPEG4_DEC_read_video_packet_header(Bitstream& bs, DECODER* dec, int addbits, int* quant)
{
    // The highest macroblock number sets the field width: 99 macroblocks need 7 bits for 98, and a
    // picture of a single macroblock sends no number at all.
    const int mbNumBits = BitsOf(uint32_t(dec->mb_width * dec->mb_height - 1));
    bs.Skip(int(bs.BitsToByteAlign()));
    // The marker is 17 bits plus addbits; P-VOPs pass fcode - 1, so fcode 3 makes it 19.
    bs.Skip(17 + addbits);
    if (dec->shape != SHAPE_RECT) bs.Skip(1 + 4 * 14);
    const int number = mbNumBits ? int(bs.Get(mbNumBits)) : 0;
    if (dec->shape == SHAPE_BINARY_ONLY) return number;
    *quant = int(bs.Get(dec->quant_bits));
    if (dec->shape == SHAPE_RECT) bs.Skip(1);
    return number;
}

}  // namespace mpeg4
