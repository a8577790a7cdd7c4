#include "intelligent/RadioData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>


namespace {

// The first even position after `last`: a completed row realigns the stream.
int evenAfter(int last) { return (last + 1) % 2 == 0 ? last + 1 : last + 2; }

// Values in row order into room for `capacity` of them; full once the
// picture's rows or the room end.
class Rows {
public:
    Rows(unsigned short* values, int height, int width, size_t capacity)
        : m_values(values), m_height(height), m_width(width), m_capacity(capacity)
    {
    }
    bool full() const { return m_row >= m_height || m_written >= m_capacity; }
    // True when the value completed its row.
    bool emit(uint16_t value)
    {
        if (m_written < m_capacity) m_values[m_written++] = value;
        if (++m_column < m_width) return false;
        m_column = 0;
        ++m_row;
        return true;
    }

private:
    unsigned short* m_values;
    int m_height;
    int m_width;
    size_t m_capacity;
    size_t m_written = 0;
    int m_row = 0;
    int m_column = 0;
};

// A byte of the stream gives at most two values.
size_t mostValuesOf(int length)
{
    return 2 * static_cast<size_t>(length);
}

void decompress(const unsigned char* stream, unsigned short* values, int height, int width, int length,
                size_t capacity)
{
    Rows rows(values, height, width, capacity);
    uint16_t v = 0;
    int p = 0;
    while (p < length && !rows.full()) {
        const unsigned char b = stream[p];
        if (b & 0x80) {
            v = static_cast<uint16_t>(v + (b & 0x7F) - 64);
            p = rows.emit(v) ? evenAfter(p) : p + 1;
        } else if (b & 0x40) {
            v = static_cast<uint16_t>(v + ((b >> 3) & 7) - 4);
            if (!rows.emit(v)) {
                v = static_cast<uint16_t>(v + (b & 7) - 4);
                p = rows.emit(v) ? evenAfter(p) : p + 1;
                continue;
            }
            // The first delta ended the row: the second comes from the byte
            // at the next even position.
            const int q = p % 2 == 0 ? p : p + 1;
            if (q >= length || rows.full()) break;
            v = static_cast<uint16_t>(v + (stream[q] & 7) - 4);
            p = rows.emit(v) ? evenAfter(q) : q + 1;
        } else {
            if (p + 1 >= length) break;
            v = static_cast<uint16_t>(((b & 0x3F) << 8) | stream[p + 1]);
            p = rows.emit(v) ? evenAfter(p + 1) : p + 2;
        }
    }
}

} // namespace

int QX_deCompressData(const unsigned char* stream, unsigned short* values, int height, int width, int length)
{
    if (!stream || !values || height <= 0 || width <= 0 || length <= 0) return 0;
    decompress(stream, values, height, width, length,
               static_cast<size_t>(height) * static_cast<size_t>(width));
    return 0;
}

int QX_counterToTemp(const unsigned short* values, float* temperatures, unsigned int count, float R, float B, float F,
                     float O)
{
    if (!values || !temperatures) return 0;
    for (unsigned int i = 0; i < count; ++i) {
        const float s = static_cast<float>(values[i]);
        temperatures[i] = B / logf(R / (s - O) + F) - 273.0f;
    }
    return 0;
}

int RadiometryDataParse(const tagNET_RADIOMETRY_DATA* data, unsigned short* counters, float* temperatures)
{
    if (!data || !data->pbDataBuf || data->dwBufSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!counters && !temperatures) return 0;
    const tagNET_RADIOMETRY_METADATA& meta = data->stMetaData;
    // The size is the device's word: a product that is not positive or does
    // not fit an index is refused before anything is written.
    const long long pixels = static_cast<long long>(meta.nHeight) * meta.nWidth;
    if (meta.nHeight <= 0 || meta.nWidth <= 0 || pixels > std::numeric_limits<int>::max())
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const int length = data->dwBufSize > static_cast<uint32_t>(std::numeric_limits<int>::max())
                           ? std::numeric_limits<int>::max()
                           : static_cast<int>(data->dwBufSize);
    const float r = static_cast<float>(meta.nUnzipParamR);
    const float b = static_cast<float>(meta.nUnzipParamB) / 1000.0f;
    const float f = static_cast<float>(meta.nUnzipParamF) / 1000.0f;
    const float o = static_cast<float>(meta.nUnzipParamO) / 1000.0f;
    if (counters) {
        QX_deCompressData(data->pbDataBuf, counters, meta.nHeight, meta.nWidth, length);
        if (temperatures) QX_counterToTemp(counters, temperatures, static_cast<unsigned int>(pixels), r, b, f, o);
        return 0;
    }
    // Counters of the caller's temperatures alone: only as many as the
    // data can give are kept, however large a picture the metadata claims;
    // the pixels past them read as counter 0.
    const size_t decoded = std::min(static_cast<size_t>(pixels), mostValuesOf(length));
    std::unique_ptr<unsigned short[]> scratch(new (std::nothrow) unsigned short[decoded]());
    if (!scratch) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    decompress(data->pbDataBuf, scratch.get(), meta.nHeight, meta.nWidth, length, decoded);
    QX_counterToTemp(scratch.get(), temperatures, static_cast<unsigned int>(decoded), r, b, f, o);
    const unsigned short zero = 0;
    float rest = 0;
    QX_counterToTemp(&zero, &rest, 1, r, b, f, o);
    std::fill(temperatures + decoded, temperatures + pixels, rest);
    return 0;
}
