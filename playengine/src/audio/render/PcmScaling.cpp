/*
 * Multiplies signed 8-bit or 16-bit PCM by a factor in place, leaving other depths untouched.
 */
#include "audio/PcmScaling.h"

#include <algorithm>
#include <cstring>

namespace qxplay {

int PCMDataScaling(unsigned char* data, int len, int bits, double scale) {
    if (!data || len <= 0) return 0;
    if (bits == 16) {
        // An odd last byte is left alone.
        for (int i = 0; i + 1 < len; i += 2) {
            int16_t s;
            std::memcpy(&s, data + i, 2);
            // Clamping comes before the narrowing cast, which is undefined out of range: 20000 *
            // 2.0 is stored as 32767.
            const double v = std::clamp(static_cast<double>(s) * scale, -32768.0, 32767.0);
            s = static_cast<int16_t>(v);  // truncation towards zero
            std::memcpy(data + i, &s, 2);
        }
    } else if (bits == 8) {
        for (int i = 0; i < len; ++i) {
            const double v = std::clamp(static_cast<double>(static_cast<int8_t>(data[i])) * scale, -128.0, 127.0);
            data[i] = static_cast<unsigned char>(static_cast<int8_t>(v));
        }
    }
    return 0;
}

}  // namespace qxplay
