#include "audio/MsAdpcm.h"

#include <algorithm>

#include "Logger.h"

namespace {

const int kCoeff1[7] = {64, 128, 0, 48, 60, 115, 98};
const int kCoeff2[7] = {0, -64, 0, 16, 0, -52, -58};
const int kAdapt[16] = {230, 230, 230, 230, 307, 409, 512, 614, 768, 614, 512, 409, 307, 230, 230, 230};
constexpr int kMaxDelta = 2796202;

// The state lives in locals while a block decodes: held in the handle, every
// sample written to `pcm` (a short, like the handle's samples) would force the
// state back to memory and the next sample's arithmetic to wait for it.
struct Decoder {
    int coeff1, coeff2, sample1, sample2, delta;

    short Next(int code)
    {
        const int signedCode = (code & 8) ? code - 16 : code;
        const int prediction = (sample1 * coeff1 + sample2 * coeff2) / 64 + signedCode * delta;
        sample2 = sample1;
        sample1 = std::clamp(prediction, -32768, 32767);
        delta = std::clamp((kAdapt[code] * delta) >> 8, 16, kMaxDelta);
        return static_cast<short>(sample1);
    }
};

short read16(const unsigned char* p) { return static_cast<short>(p[0] | p[1] << 8); }

}  // namespace

void ms_adpcm_dec(unsigned char* block, short* pcm, int length, int* outBytes) {
    if (!block || !pcm || !outBytes || length < 7) return;
    const int predictor = block[0];
    if (predictor >= 7) {
        QXPLAY_LOG(4, "ERROR: block_predictor[0] = %d\n", predictor);
        return;
    }
    const MS_ADPCM_HANDLE h{kCoeff1[predictor], kCoeff2[predictor], read16(block + 3), read16(block + 5),
                            read16(block + 1)};
    Decoder d{h.coeff1, h.coeff2, h.sample1, h.sample2, h.delta};
    int n = 0;
    pcm[n++] = h.sample2;
    pcm[n++] = h.sample1;
    for (int i = 7; i < length; ++i) {
        pcm[n++] = d.Next(block[i] >> 4);
        pcm[n++] = d.Next(block[i] & 15);
    }
    *outBytes = 2 * n;
}
