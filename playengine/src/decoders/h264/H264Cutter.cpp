/*
 * Splits a byte stream at its start codes and groups the units into pictures. CutH264Pictures
 * steps from unit to unit with GetOneNalUnit and probes each slice for its first_mb_in_slice,
 * which decides where a picture ends. The probe first strips emulation prevention and then reads
 * bits with GolombReader. Pictures are reported as offsets into the input, without copying it.
 */
#include "H264Cutter.h"
#include "Infra/ConsoleLog.h"

#include <cstdio>

namespace qxplay {

namespace {

constexpr int kLargeUnitBytes = 36864000;
constexpr int kProbeBytes = 48;  // enough for first_mb_in_slice and slice_type

}  // namespace

// A start code is a 0x01 after at least two zero bytes.
bool GetOneNalUnit(const uint8_t* d, int n, int cur, NalUnit* unit)
{
    int zeros = 0;
    int codeEnd = -1;
    for (int i = cur; i < n; ++i) {
        if (d[i] == 0) {
            ++zeros;
        } else {
            if (d[i] == 1 && zeros >= 2) {
                codeEnd = i + 1;
                break;
            }
            zeros = 0;
        }
    }
    if (codeEnd < 0) return false;
    int end = n;
    zeros = 0;
    for (int j = codeEnd; j < n; ++j) {
        if (d[j] == 0) {
            ++zeros;
        } else {
            if (d[j] == 1 && zeros >= 2) {
                // All zeros before the next 0x01 go to the next unit. In 00 00 01 67 42 00 00 00
                // 01 the second code ends at index 8 after three zeros, so this unit ends at 5 and
                // its header is at 3.
                end = j - zeros;
                break;
            }
            zeros = 0;
        }
    }
    unit->start = cur;
    unit->length = end - cur;
    unit->headerPos = codeEnd < end ? codeEnd : -1;
    return true;
}

int UnescapeRbsp(const uint8_t* nal, int length, uint8_t* out, int capacity)
{
    int size = 0;
    int zeros = 0;
    for (int i = 0; i < length && size < capacity; ++i) {
        if (nal[i] == 3 && zeros >= 2) {
            // The count restarts after a removed byte, so 00 00 03 00 00 03 loses both 03 bytes.
            zeros = 0;
            continue;
        }
        zeros = nal[i] == 0 ? zeros + 1 : 0;
        out[size++] = nal[i];
    }
    return size;
}

uint32_t GolombReader::ReadBit()
{
    const int byte = m_bit >> 3;
    uint32_t bit = 0;
    if (byte < m_size) bit = (m_data[byte] >> (7 - (m_bit & 7))) & 1;
    // Advances past the end too, so callers can compare BitIndex with the data size to detect a
    // truncated header.
    ++m_bit;
    return bit;
}

uint32_t GolombReader::ReadBits(int n)
{
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 1) | ReadBit();
    return v;
}

uint32_t GolombReader::ReadUE()
{
    int leadingZeros = 0;
    while (ReadBit() == 0) {
        if (++leadingZeros > 31) return UINT32_MAX;  // no code in range
    }
    // The bits 00101 have two leading zeros, giving 3 plus the suffix 01, so 4. With 31 zeros the
    // largest value is UINT32_MAX - 1, which leaves UINT32_MAX free to mean failure.
    return ((1u << leadingZeros) - 1) + ReadBits(leadingZeros);
}

uint32_t ProbeFirstMbInSlice(const uint8_t* nal, int length)
{
    // Undo emulation prevention on the first bytes only.
    uint8_t rbsp[kProbeBytes];
    const int size = UnescapeRbsp(nal, length, rbsp, kProbeBytes);
    if (size < 1) return UINT32_MAX;
    // Skips the one-byte NAL header, which UnescapeRbsp copies along.
    GolombReader reader(rbsp + 1, size - 1);
    const uint32_t firstMb = reader.ReadUE();
    reader.ReadUE();  // slice_type
    return firstMb;
}

bool CutH264Pictures(const uint8_t* data, int length, const std::function<bool(int, int)>& picture)
{
    int cur = 0;
    int consumed = 0;
    int count = 0;
    int start = 0;
    int picLen = 0;
    bool started = false;
    bool ok = true;
    auto closePicture = [&] {
        if (picLen != 0 && ok) ok = picture(start, picLen);
        count = 0;
        picLen = 0;
        started = false;
    };
    while (consumed < length && ok) {
        NalUnit unit;
        // Each unit ends at the next start code or at the end of the input, so this can fail only
        // on the first unit. The input then yields no picture and the answer is still true.
        if (!GetOneNalUnit(data, length, cur, &unit)) {
            Velkor::Infra::printDiagnostic(2, "do not find any start prefix with 0x000001, check the stream file\n");
            Velkor::Infra::printDiagnostic(2, "GetOneNalUnit failed!\n");
            consumed = length;
            closePicture();
            break;
        }
        if (unit.length > kLargeUnitBytes)
            Velkor::Infra::printDiagnostic(2, "the picture byte Memory size is not large enough, need to realloc !\n");
        bool slice = false;
        uint32_t firstMb = UINT32_MAX;
        if (unit.headerPos >= 0) {
            const int type = data[unit.headerPos] & 0x1F;
            if (type == 1 || type == 5 || type == 20) {
                slice = true;
                firstMb = ProbeFirstMbInSlice(data + unit.headerPos, unit.start + unit.length - unit.headerPos);
            }
        }
        // `count` is 1 once the open picture has its first slice. From then on only slices with a
        // nonzero first_mb_in_slice may join it.
        if (count == 1 && (!slice || firstMb == 0)) {
            closePicture();  // this unit starts the next picture
            // Nothing has been consumed, so the same unit is found again and opens the new
            // picture. SPS, PPS, slice 0, slice 40, slice 0 gives two pictures, the first with
            // four units.
            continue;
        }
        if (slice && firstMb == 0) count = 1;
        if (!started) {
            start = cur;
            started = true;
        }
        picLen += unit.length;
        consumed += unit.length;
        cur += unit.length;
        // No later unit will close the last picture, so the end of the input does.
        if (cur >= length) closePicture();
    }
    return ok;
}

}  // namespace qxplay
