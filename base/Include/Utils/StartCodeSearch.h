#pragma once
// Finding Annex B start codes (00 00 01): the one search of every reader of
// H.264 and H.265 streams. Compressed video holds a 01 byte about every 256
// bytes, so a search that stops at each 01 and looks back stops far more
// often than it finds a code; where the processor has SSE2, sixteen
// positions are tested for the whole code at once, thirty-two where it has
// AVX2 (asked of the processor once).
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define STROVIN_START_CODE_AVX2 1
#endif

namespace Velkor {
namespace Utils {

#if defined(STROVIN_START_CODE_AVX2)
// Thirty-two positions at a time where the processor has AVX2: from p on,
// while a whole step lies before last; the first code found, or the
// position from which the rest is to be searched.
__attribute__((target("avx2"))) inline unsigned long FindStartCodeAvx2(const unsigned char* data, unsigned long p,
                                                                       unsigned long last, long& found)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i one = _mm256_set1_epi8(1);
    for (; p + 31 <= last; p += 32) {
        const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + p));
        const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + p + 1));
        const __m256i third = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + p + 2));
        const __m256i code = _mm256_and_si256(
            _mm256_and_si256(_mm256_cmpeq_epi8(first, zero), _mm256_cmpeq_epi8(second, zero)),
            _mm256_cmpeq_epi8(third, one));
        const unsigned int hits = static_cast<unsigned int>(_mm256_movemask_epi8(code));
        if (hits != 0) {
            found = static_cast<long>(p + static_cast<unsigned long>(__builtin_ctz(hits)));
            return p;
        }
    }
    return p;
}

inline bool HasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// The first p in [from, end - 2) where data[p], data[p + 1], data[p + 2]
// are 00 00 01, or -1; bytes from `from` up to `end` must be readable.
inline long FindStartCode(const unsigned char* data, unsigned long from, unsigned long end)
{
    if (end < 3 || from + 3 > end)
        return -1;
    const unsigned long last = end - 3;
    unsigned long p = from;
#if defined(STROVIN_START_CODE_AVX2)
    if (last - p >= 64 && HasAvx2()) {
        long found = -1;
        p = FindStartCodeAvx2(data, p, last, found);
        if (found >= 0)
            return found;
    }
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi8(1);
    for (; p + 15 <= last; p += 16) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + p));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + p + 1));
        const __m128i third = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + p + 2));
        const __m128i code = _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi8(first, zero), _mm_cmpeq_epi8(second, zero)),
                                           _mm_cmpeq_epi8(third, one));
        const int hits = _mm_movemask_epi8(code);
        if (hits != 0)
            return static_cast<long>(p + static_cast<unsigned long>(__builtin_ctz(static_cast<unsigned int>(hits))));
    }
    for (; p <= last; ++p)
        if (data[p + 2] == 1 && data[p + 1] == 0 && data[p] == 0)
            return static_cast<long>(p);
    return -1;
#else
    for (unsigned long q = p + 2; q < end;) {
        const void* hit = std::memchr(data + q, 1, end - q);
        if (!hit)
            return -1;
        q = static_cast<unsigned long>(static_cast<const unsigned char*>(hit) - data);
        if (data[q - 1] == 0 && data[q - 2] == 0)
            return static_cast<long>(q - 2);
        ++q;
    }
    return -1;
#endif
}

} // namespace Utils
} // namespace Velkor
