#pragma once
// Drops the slices of pictures whose frame_num shows that reference pictures
// are missing since the previous reference picture, instead of letting the
// decoder invent frames for the gap. Decoding resumes at the next IDR picture.
#include <array>
#include <cstdint>
#include <vector>

namespace qxplay {

class FrameNumGapFilter {
public:
    // Answers the bytes of the picture to decode: the picture itself when it
    // is kept, else only its non-slice units (parameter sets stay current).
    // `dropped` tells which; `kept` holds the bytes when they differ.
    const uint8_t* Filter(const uint8_t* data, int length, std::vector<uint8_t>& kept, int* keptLength, bool* dropped);

    // The decoder was reset: the next picture starts a new history.
    void Reset() { m_havePrevRef = false; }

private:
    struct Sps {
        bool valid = false;
        bool separateColourPlanes = false;
        bool gapsAllowed = false;
        int log2MaxFrameNum = 0;
    };
    void ParseSps(const uint8_t* nal, int length);
    void ParsePps(const uint8_t* nal, int length);
    // True when the slice's picture follows a frame_num gap. Notes the frame_num
    // of a reference picture that is kept.
    bool SliceAfterGap(const uint8_t* nal, int length);

    std::array<Sps, 32> m_sps{};
    std::array<int, 256> m_ppsToSps = MakeUnknownPps();
    bool m_havePrevRef = false;
    uint32_t m_prevRefFrameNum = 0;

    static std::array<int, 256> MakeUnknownPps()
    {
        std::array<int, 256> table{};
        table.fill(-1);
        return table;
    }
};

}  // namespace qxplay
