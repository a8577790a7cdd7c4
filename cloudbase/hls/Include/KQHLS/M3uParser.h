#pragma once
// One HLS playlist (M3U8) as a list of slices, with the position kept from
// one refresh of a live list to the next by the media sequence, and the
// keypoint tags "#EXT-X-IF"/"#EXT-X-PF" (time, offset, optional length) that
// place I and P frames inside a slice for seeking. Used by one thread at a
// time; takes no lock.
#include <cstdint>
#include <string>
#include <vector>

namespace Velkor {
namespace KQHLS {

class CM3uParser {
public:
    struct KeyPoint {
        double epoch_time = 0;
        int32_t offset = 0;
        int32_t type = 0;  // 0 I frame, 1 P frame
        int32_t length = -1;
    };
    struct Slice {
        std::string url;
        float duration = 0;
        double epoch_time = 0;
        std::vector<KeyPoint> kps;
    };
    enum IndexErrorNum { INDEX_NO_DATA = 1, INDEX_NOT_REFRESHED = 2 };

    bool AddIndex(const char* text, float startTime, IndexErrorNum& err);
    bool NextSlice(Slice& out);
    bool FirstSlice(Slice& out);
    // Appends (seek slice, frame) and, when that frame is a P frame, the
    // (slice, I frame) to fetch before it.
    bool SeekSlice(float time, std::vector<Slice>& slices, std::vector<KeyPoint>& keyPoints);
    bool SeekSlice(float time, Slice& slice, KeyPoint& keyPoint);
    int GetDuration() const;
    int GetRemainDuration() const;
    int GetSliceSize() const { return static_cast<int>(m_lSlice.size()); }
    bool isEnd() const { return m_end; }
    // Whether NextSlice has a slice to hand out.
    bool hasNextSlice() const { return m_cpos >= 0 && m_cpos < static_cast<int64_t>(m_lSlice.size()); }
    int getTargetDuration() const { return m_target_duration; }
    void updateSeq();
    void dumpIndex() const;

    static std::vector<std::string> str_split(const char* text, const char* delimiter);

private:
    // Index of the slice holding `time` (the position moves behind it), or -1.
    int findSlice(double time);

    std::vector<Slice> m_lSlice;
    // Wide enough for any list: a 16-bit position would wrap past 32,767.
    int64_t m_cpos = 0;
    bool m_end = false;
    int64_t m_m3u8_sequence = -1;
    int64_t m_slice_sequence = -1;
    int32_t m_target_duration = 0;
};

}  // namespace KQHLS
}  // namespace Velkor
