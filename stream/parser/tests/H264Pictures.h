#pragma once
// ffmpeg's H.264 pictures for the vendor-format tests: twelve 176 x 144
// access units (each behind its delimiter) and which of them ffprobe calls
// key pictures. Made once per build.

#include "MediaFixtures.h"

#include <vector>

namespace MediaTest {

struct Pictures {
    std::vector<Bytes> units;
    std::vector<bool> key;
};

inline const Pictures& FfmpegPictures()
{
    static const Pictures p = [] {
        Pictures out;
        const std::string path = Fixture("vendor_src.h264", "-f lavfi -i testsrc=size=176x144:rate=25 -t 0.48 "
                                                            "-c:v libx264 -bf 0 -g 6 -pix_fmt yuv420p "
                                                            "-x264-params aud=1 -f h264");
        if (path.empty())
            return out;
        const Bytes all = ReadAll(path);
        std::vector<size_t> starts;
        for (size_t i = 0; i + 5 <= all.size(); ++i)
            if (all[i] == 0 && all[i + 1] == 0 && all[i + 2] == 0 && all[i + 3] == 1 && all[i + 4] == 9)
                starts.push_back(i);
        starts.push_back(all.size());
        for (size_t i = 0; i + 1 < starts.size(); ++i)
            out.units.emplace_back(all.begin() + long(starts[i]), all.begin() + long(starts[i + 1]));
        for (const ProbePacket& pk : Probe(path))
            out.key.push_back(pk.key);
        return out;
    }();
    return p;
}

// Little-endian field written at a place in a header (grown as needed).
inline void PutLE(Bytes& b, size_t at, uint32_t v, int n = 4)
{
    if (b.size() < at + n)
        b.resize(at + n, 0);
    for (int i = 0; i < n; ++i)
        b[at + i] = uint8_t(v >> (8 * i));
}

} // namespace MediaTest
