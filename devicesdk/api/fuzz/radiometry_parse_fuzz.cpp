// CLIENT_RadiometryDataParse through the exported header only, over random
// pictures: the input's first 24 bytes are the outputs wanted, the picture's
// height, width, calibration and announced data length, the rest its data,
// held in a buffer of exactly that size so that any read past the data length
// is caught. Sizes that are not positive or too large must be refused without
// a write; others are decoded three ways and must agree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "devicesdk/ClientSdk.h"

namespace {

// Pictures larger than this are valid but not worth the fuzzer's memory.
const long long kMostPixels = 1 << 18;

int32_t word(const uint8_t* at)
{
    int32_t v;
    memcpy(&v, at, sizeof v);
    return v;
}

void check(bool holds)
{
    if (!holds) abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 24) return 0;
    const uint8_t wanted = data[0];
    tagNET_RADIOMETRY_DATA picture;
    memset(&picture, 0, sizeof picture);
    // Small sizes are what decoding needs; the top bit of the selector
    // takes the raw words, so that negative and overflowing sizes come too.
    const bool raw = (wanted & 0x80) != 0;
    picture.stMetaData.nHeight = raw ? word(data + 1) : word(data + 1) % 64;
    picture.stMetaData.nWidth = raw ? word(data + 5) : word(data + 5) % 64;
    picture.stMetaData.nUnzipParamR = word(data + 9);
    picture.stMetaData.nUnzipParamB = word(data + 13);
    picture.stMetaData.nUnzipParamF = word(data + 17);
    picture.stMetaData.nUnzipParamO = static_cast<int8_t>(data[21]) * 1000;
    const uint32_t announced = static_cast<uint32_t>(data[22]) | static_cast<uint32_t>(data[23]) << 8;
    std::vector<unsigned char> bytes(data + 24, data + size);
    unsigned char* stream = bytes.empty() ? nullptr : static_cast<unsigned char*>(malloc(bytes.size()));
    if (stream) memcpy(stream, bytes.data(), bytes.size());
    picture.pbDataBuf = stream;
    picture.dwBufSize = announced < bytes.size() ? announced : static_cast<uint32_t>(bytes.size());

    const long long h = picture.stMetaData.nHeight, w = picture.stMetaData.nWidth;
    const long long pixels = h * w;
    const bool hasData = stream && picture.dwBufSize > 0;
    const bool refused = h <= 0 || w <= 0 || pixels > std::numeric_limits<int>::max();
    if (!hasData || refused) {
        // Nothing is written: one element each is all the function may see.
        unsigned short count = 0xBEEF;
        float temperature = 1.5f;
        const BOOL ok = CLIENT_RadiometryDataParse(&picture, (wanted & 1) ? &count : nullptr,
                                                   (wanted & 2) ? &temperature : nullptr);
        if (!hasData) check(!ok && CLIENT_GetLastError() == 0x80000007);
        else if (wanted & 3) check(!ok && CLIENT_GetLastError() == 0x80000015);
        check(count == 0xBEEF && temperature == 1.5f);
    } else if (pixels <= kMostPixels) {
        std::vector<unsigned short> counts(static_cast<size_t>(pixels), 0);
        std::vector<unsigned short> alone(static_cast<size_t>(pixels), 0);
        std::vector<float> temperatures(static_cast<size_t>(pixels), 0.0f);
        std::vector<float> fromScratch(static_cast<size_t>(pixels), 0.0f);
        check(CLIENT_RadiometryDataParse(&picture, counts.data(), temperatures.data()));
        check(CLIENT_RadiometryDataParse(&picture, alone.data(), nullptr));
        check(CLIENT_RadiometryDataParse(&picture, nullptr, fromScratch.data()));
        check(CLIENT_RadiometryDataParse(&picture, nullptr, nullptr));
        check(counts == alone);
        // NaN never equals itself: the bits must agree.
        check(memcmp(temperatures.data(), fromScratch.data(), temperatures.size() * sizeof(float)) == 0);
    }
    free(stream);
    return 0;
}
