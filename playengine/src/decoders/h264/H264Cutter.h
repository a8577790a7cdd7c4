#pragma once
// Cuts an Annex B byte stream into pictures: parameter sets, SEI and delimiters
// travel with the next picture's first slice; slices that continue a picture
// (first_mb_in_slice not 0) stay with it.
#include <cstdint>
#include <functional>

namespace qxplay {

// The unsigned Exp-Golomb reader of the slice-header probe. Reads past `size`
// as zero bits, so a truncated header cannot read outside the data.
class GolombReader {
public:
    GolombReader(const uint8_t* data, int size) : m_data(data), m_size(size) {}
    uint32_t ReadBit();
    uint32_t ReadBits(int n);
    uint32_t ReadUE();
    int BitIndex() const { return m_bit; }

private:
    const uint8_t* m_data;
    int m_size;
    int m_bit = 0;
};

// One NAL unit of an Annex B stream, found from `cur`: it begins there (with
// its start code, or stray bytes before it) and runs to the first zero of the
// next start code. `headerPos` is -1 when it ends right after its start code.
struct NalUnit {
    int start;
    int length;
    int headerPos;
};
bool GetOneNalUnit(const uint8_t* data, int length, int cur, NalUnit* unit);

// Copies at most `capacity` bytes of a NAL unit with emulation prevention
// removed; answers the count written.
int UnescapeRbsp(const uint8_t* nal, int length, uint8_t* out, int capacity);

// first_mb_in_slice of a slice NAL unit (`nal` points at its header byte).
uint32_t ProbeFirstMbInSlice(const uint8_t* nal, int length);

// Calls `picture(offset, length)` for every picture of the input; stops and
// answers false when `picture` answers false. Prints the stream's two
// diagnostics when no start code is found.
bool CutH264Pictures(const uint8_t* data, int length, const std::function<bool(int, int)>& picture);

}  // namespace qxplay
