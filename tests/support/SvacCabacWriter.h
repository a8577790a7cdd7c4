#pragma once
// Test-only CABAC encoder mirroring the SVAC decoder's range arithmetic: the
// range as exponent and 8-bit mantissa, the code value kept exactly, and the
// same model adaptation. finish() gives the slice data bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace svactest {

class CabacWriter {
public:
    CabacWriter();

    void bin(int context, int value);
    void bypass(int value);
    void terminate(int value);
    void weighted(int context1, int context2, int value);

    // Unary: `zeros` 0 bins then a 1 bin, bin i with model_of(i).
    template <typename ModelOf>
    void zeros_then_one(int zeros, ModelOf model_of, int first_index = 0)
    {
        for (int i = 0; i < zeros; ++i) bin(model_of(first_index + i), 0);
        bin(model_of(first_index + zeros), 1);
    }

    // Bytes of a code value inside the final interval; `padding` zero bytes follow.
    std::vector<uint8_t> finish(int padding = 0);

    struct Model {
        uint8_t mps = 0, cycno = 0;
        uint16_t lgPmps = 1023;
    };
    const Model& model(int context) const { return models_[context]; }

private:
    void encode(int q, int mps, int value);
    void add_to_low(int value, int64_t exponent);
    void add_one_at(int64_t index);

    Model models_[332];
    int rS1_ = 0, rT1_ = 255;
    int64_t unit_exponent_ = 0;  // the current unit is 2^-unit_exponent of the first 9 bits' unit
    std::vector<uint8_t> low_;   // code value bits, index i weighing 2^(8 - i)
};

}  // namespace svactest
