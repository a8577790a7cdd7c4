#include "audio/MsAdpcm.h"

#include <algorithm>

#include "Logger.h"

namespace {

const int kCoeff1[7] = {64, 128, 0, 48, 60, 115, 98};
const int kCoeff2[7] = {0, -64, 0, 16, 0, -52, -58};
const int kAdapt[16] = {230, 230, 230, 230, 307, 409, 512, 614, 768, 614, 512, 409, 307, 230, 230, 230};
constexpr int kMaxDelta = 2796202;

short decode_one_sample(MS_ADPCM_HANDLE& h, int code) {
    const int signedCode = (code & 8) ? code - 16 : code;
    int prediction = (h.sample1 * h.coeff1 + h.sample2 * h.coeff2) / 64;
    prediction += signedCode * h.delta;
    h.sample2 = h.sample1;
    h.sample1 = static_cast<short>(std::clamp(prediction, -32768, 32767));
    h.delta = std::clamp((kAdapt[code] * h.delta) >> 8, 16, kMaxDelta);
    return h.sample1;
}

short read16(const unsigned char* p) { return static_cast<short>(p[0] | p[1] << 8); }

}  // namespace

void ms_adpcm_dec(unsigned char* block, short* pcm, int length, int* outBytes) {
    if (!block || !pcm || !outBytes || length < 7) return;
    const int predictor = block[0];
    if (predictor >= 7) {
        QXPLAY_LOG(4, "ERROR: block_predictor[0] = %d\n", predictor);
        return;
    }
    MS_ADPCM_HANDLE h{kCoeff1[predictor], kCoeff2[predictor], read16(block + 3), read16(block + 5),
                      read16(block + 1)};
    int n = 0;
    pcm[n++] = h.sample2;
    pcm[n++] = h.sample1;
    for (int i = 7; i < length; ++i) {
        pcm[n++] = decode_one_sample(h, block[i] >> 4);
        pcm[n++] = decode_one_sample(h, block[i] & 15);
    }
    *outBytes = 2 * n;
}
