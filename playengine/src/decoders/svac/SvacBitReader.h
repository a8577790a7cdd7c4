#pragma once
// The bit reader of every SVAC syntax element outside CABAC: fixed-width
// fields and Exp-Golomb codes, most significant bit first. It never reads past
// its payload; bits beyond it read as zero.
#include <cstdint>

struct SvacBitReader {
    const uint8_t* data;
    const uint8_t* end;
    int32_t pos;        // bits from the first payload bit
    int32_t size_bits;
};

// False (and an empty reader) for a missing payload or one too long to count in bits.
bool svac_bits_init(SvacBitReader* br, const uint8_t* data, int64_t size_bits);
uint32_t svac_peek32(const SvacBitReader* br);
uint32_t svac_get_bits(SvacBitReader* br, int n);  // n in 1..25
uint32_t svac_get_bit(SvacBitReader* br);
void svac_skip_bits(SvacBitReader* br, int n);
int svac_get_ue(SvacBitReader* br);  // -3 for a code of more than 31 bits
int svac_get_se(SvacBitReader* br);
inline bool svac_bits_left(const SvacBitReader* br) { return br->pos < br->size_bits; }
