#pragma once
// The call log every stand-in picture-algorithm library keeps: one line per
// call with the values it received. Tests read it through the exported
// FakeAlgorithm_Log (dlsym on the library the engine loaded) and empty it
// with FakeAlgorithm_Clear.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

typedef void (*FakeAlgorithmLogFn)(char* out, int size);
typedef void (*FakeAlgorithmClearFn)();

namespace fake_algorithm {

struct Log {
    std::mutex lock;
    std::string text;
};

inline Log& Shared()
{
    static Log* log = new Log;  // never destroyed: ports stop at the host's exit
    return *log;
}

inline void Record(const char* format, ...)
{
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    std::lock_guard<std::mutex> guard(Shared().lock);
    Shared().text += line;
    Shared().text += '\n';
}

// A picture record as the engine passes it: planes, strides, widths, heights.
struct Picture {
    unsigned char* plane[3];
    int stride[3];
    int width[3];
    int height[3];
};

// Copies `in` into `out` plane by plane, adding `lumaDelta` to every luma
// sample so a test can see the picture went through the library.
inline void CopyShifted(const Picture* in, Picture* out, int lumaDelta)
{
    for (int p = 0; p < 3; ++p)
        for (int y = 0; y < in->height[p]; ++y)
            for (int x = 0; x < in->width[p]; ++x) {
                int v = in->plane[p][y * in->stride[p] + x] + (p == 0 ? lumaDelta : 0);
                out->plane[p][y * out->stride[p] + x] = static_cast<unsigned char>(v < 0 ? 0 : v > 255 ? 255 : v);
            }
}

}  // namespace fake_algorithm

FAKE_EXPORT void FakeAlgorithm_Log(char* out, int size)
{
    std::lock_guard<std::mutex> guard(fake_algorithm::Shared().lock);
    std::snprintf(out, size, "%s", fake_algorithm::Shared().text.c_str());
}

FAKE_EXPORT void FakeAlgorithm_Clear()
{
    std::lock_guard<std::mutex> guard(fake_algorithm::Shared().lock);
    fake_algorithm::Shared().text.clear();
}
