#pragma once
// Fixture helpers for the audio tests: files made by the ffmpeg tool at test
// time in a scratch folder of the build tree, and small signal helpers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "MediaTools.h"

namespace audiotest {

inline std::string scratchDir() {
    const char* bin = std::getenv("STROVIN_BINARY_DIR");
    std::filesystem::path dir = std::filesystem::path(bin ? bin : ".") / "audio-fixtures";
    std::filesystem::create_directories(dir);
    return dir.string();
}

inline std::string scratchPath(const std::string& name) { return scratchDir() + "/" + name; }

// Runs ffmpeg quietly; true on success.
inline bool ffmpeg(const std::string& args) {
    const std::string cmd = "ffmpeg -nostdin -hide_banner -loglevel error -y " + args;
    return std::system(cmd.c_str()) == 0;
}

using MediaTools::ReadFile;
using MediaTools::WriteFile;


inline std::vector<int16_t> toSamples(const std::vector<uint8_t>& bytes) {
    std::vector<int16_t> s(bytes.size() / 2);
    if (!s.empty()) std::memcpy(s.data(), bytes.data(), s.size() * 2);
    return s;
}

// A test signal of speech-like spectrum: two tones, a sweep and a loud burst.
// `args` of an ffmpeg input naming it.
inline std::string signalInput(int rate, double seconds, int channels = 1) {
    const std::string expr =
        "0.35*sin(2*PI*440*t)+0.2*sin(2*PI*1234*t)+0.3*sin(2*PI*(100+900*t)*t)*gt(mod(t\\,1)\\,0.5)";
    std::string e = expr;
    for (int c = 1; c < channels; ++c) e += "|" + expr + "*0.7";
    return "-f lavfi -i \"aevalsrc=" + e + ":s=" + std::to_string(rate) + ":d=" + std::to_string(seconds) + "\"";
}

// The "data" chunk of a WAV file, and the block alignment of its format chunk.
struct WavData {
    std::vector<uint8_t> data;
    int blockAlign = 0;
    int channels = 0;
};

inline WavData parseWav(const std::vector<uint8_t>& f) {
    WavData w;
    size_t pos = 12;
    while (pos + 8 <= f.size()) {
        uint32_t size;
        std::memcpy(&size, &f[pos + 4], 4);
        const std::string id(reinterpret_cast<const char*>(&f[pos]), 4);
        const size_t body = pos + 8;
        if (id == "fmt " && body + 14 <= f.size()) {
            w.channels = f[body + 2] | f[body + 3] << 8;
            w.blockAlign = f[body + 12] | f[body + 13] << 8;
        } else if (id == "data") {
            const size_t end = std::min(f.size(), body + size);
            w.data.assign(f.begin() + static_cast<long>(body), f.begin() + static_cast<long>(end));
            break;
        }
        pos = body + size + (size & 1);
    }
    return w;
}

// Index of the first sample where the two differ, or -1 when `test` starts
// with all of `ref`.
template <class A, class B>
long firstMismatch(const A& ref, const B& test) {
    if (test.size() < ref.size()) return static_cast<long>(test.size());
    for (size_t i = 0; i < ref.size(); ++i)
        if (ref[i] != test[i]) return static_cast<long>(i);
    return -1;
}

// Signal-to-noise ratio of `test` against `ref` in dB over their common length.
inline double snrDb(const std::vector<int16_t>& ref, const std::vector<int16_t>& test, size_t offset = 0) {
    double sig = 0, noise = 0;
    const size_t n = std::min(ref.size(), test.size() > offset ? test.size() - offset : 0);
    for (size_t i = 0; i < n; ++i) {
        sig += double(ref[i]) * ref[i];
        const double d = double(ref[i]) - test[i + offset];
        noise += d * d;
    }
    return noise == 0 ? 200.0 : 10 * std::log10(sig / noise);
}

// The best SNR of `test` against `ref` over the given delays of `test`
// (in samples; a negative delay means `test` is early).
inline double bestSnrDb(const std::vector<int16_t>& ref, const std::vector<int16_t>& test,
                        const std::vector<long>& delays) {
    double best = -1000;
    for (long d : delays) {
        if (d >= 0) {
            best = std::max(best, snrDb(ref, test, static_cast<size_t>(d)));
        } else {
            best = std::max(best, snrDb(std::vector<int16_t>(test.begin(), test.end()),
                                        std::vector<int16_t>(ref.begin(), ref.end()), static_cast<size_t>(-d)));
        }
    }
    return best;
}

inline std::vector<long> delayRange(long from, long to, long step = 1) {
    std::vector<long> v;
    for (long d = from; d <= to; d += step) v.push_back(d);
    return v;
}

}  // namespace audiotest
