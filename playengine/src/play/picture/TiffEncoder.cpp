// TIFF pictures through the optional TIFF-writing library beside the engine.
#include <atomic>
#include <cstring>

#include "SFPlatform.h"
#include "play/ImageConvert.h"

namespace qxplay {

namespace {

// Passed by pointer to the loaded library, so the order and size of the fields are part of its
// binary interface.
struct TiffInput {
    const unsigned char* y;
    const unsigned char* u;
    const unsigned char* v;
    int64_t reserved;
};
struct TiffOutput {
    unsigned char* data;
    int32_t length;
};
using TiffOpenFn = void* (*)(int32_t* parameters);
using TiffStartFn = int (*)(void* handle, TiffInput* input, TiffOutput* output);
using TiffCloseFn = void (*)(void* handle);

const char kTiffLibrary[] = "libqxtiff.so";

std::atomic<TiffOpenFn> s_fTiffOpen{nullptr};
std::atomic<TiffStartFn> s_fTiffStart{nullptr};
std::atomic<TiffCloseFn> s_fTiffClose{nullptr};
std::atomic<int> s_bTiffLoaded{0};

}  // namespace

int LoadTiffLibrary()
{
    // The flag is set last, after the three pointers are stored, so a thread that reads 1 here
    // also finds them filled in.
    if (s_bTiffLoaded) return 1;
    void* library = CLoadDependLibrary::Load(kTiffLibrary);
    if (library == nullptr) return -1;
    auto open = reinterpret_cast<TiffOpenFn>(CSFSystem::GetProcAddress(library, "QXS_Packet_Open"));
    auto start = reinterpret_cast<TiffStartFn>(CSFSystem::GetProcAddress(library, "QXS_Packet_Start"));
    auto close = reinterpret_cast<TiffCloseFn>(CSFSystem::GetProcAddress(library, "QXS_Packet_Close"));
    // Nothing is stored unless all three entry points are found, and a later call tries again.
    if (open == nullptr || start == nullptr || close == nullptr) return -1;
    s_fTiffOpen = open;
    s_fTiffStart = start;
    s_fTiffClose = close;
    s_bTiffLoaded = 1;
    return 1;
}

int TiffEncode(unsigned char* out, uint32_t capacity, int* outLength, const unsigned char* data, uint64_t dataSize,
               int width, int height)
{
    if (out == nullptr || outLength == nullptr || data == nullptr || width <= 0 || height <= 0 ||
        dataSize < PlanarInputSize(width, height) || LoadTiffLibrary() != 1)
        return 0;
    int32_t parameters[8] = {3, width, height, 3, 1, 2, 0, 0};
    void* handle = s_fTiffOpen.load()(parameters);
    if (handle == nullptr) return 0;
    const size_t lumaSize = static_cast<size_t>(width) * height;
    // The planes lie back to back, each chroma plane a quarter of the luma size: for 640 x 480, u
    // starts at 307200 and v at 384000.
    TiffInput input{data, data + lumaSize, data + lumaSize + lumaSize / 4, 0};
    TiffOutput output{nullptr, 0};
    int result = 0;
    // The library's output is bounded by the caller's room.
    if (s_fTiffStart.load()(handle, &input, &output) >= 0 && output.length >= 0 && output.data != nullptr &&
        static_cast<uint32_t>(output.length) <= capacity) {
        // Copied before the handle is closed, since output.data is a pointer supplied by the
        // library.
        std::memcpy(out, output.data, static_cast<size_t>(output.length));
        *outLength = output.length;
        result = 1;
    }
    // Reached whether or not encoding succeeded, so an opened handle is closed on both paths.
    s_fTiffClose.load()(handle);
    return result;
}

}  // namespace qxplay
