#pragma once
// Synthetic indexes for the frame index queue: a layout string names one entry
// per letter, and the owner stand-in counts seeks and reports a file size.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "play/FrameQueue.h"

namespace fqtest {

struct FakeOwner : qxplay::IFileSeek {
    int seeks = 0;
    int64_t size = 0;
    int OnFileSeek() override { return ++seeks; }
    int GetFileSize(int64_t* out) override
    {
        if (size <= 0) return 0;
        *out = size;
        return 1;
    }
};

constexpr uint32_t kBaseTime = 1700000000;  // seconds since 1970 of video frame 0
constexpr int kFrameBytes = 1000;           // every entry is this long in the "file"

// Letters: K key frame (sub-type 0), I key frame of sub-type 18, P frame,
// S sub-type-19 frame, X damaged P frame, a audio, d data. Video frames are
// numbered from 0 at 25 frames per second (40 ms, dated kBaseTime + n / 25);
// audio and data carry the numbers of the last video frame, as the file
// parser fills them. Every entry has a valid date unless `undated` is set.
inline std::vector<__SF_AVINDEX_INFO> Layout(const std::string& letters, bool undated = false)
{
    std::vector<__SF_AVINDEX_INFO> out;
    int video = -1;
    int seq = 0;
    for (char c : letters) {
        if (c == ' ') continue;
        __SF_AVINDEX_INFO e;
        std::memset(&e, 0, sizeof(e));
        __SF_FRAME_INFO& f = e.stFrameInfo;
        switch (c) {
        case 'a': f.nFrameType = SF_FRAME_TYPE_AUDIO; break;
        case 'd': f.nFrameType = 3; break;
        default:
            f.nFrameType = SF_FRAME_TYPE_VIDEO;
            f.nFrameSubType = c == 'K' ? 0 : c == 'I' ? 18 : c == 'S' ? 19 : 1;
            f.nFrameValid = c == 'X' ? 1 : 0;
            ++video;
            break;
        }
        f.nFrameID = seq++;
        f.nLength = kFrameBytes;
        const int n = video < 0 ? 0 : video;
        e.nVideoFrameNum = n;
        e.nFrameTime = n * 40;
        e.nFileOffset = static_cast<int64_t>(out.size()) * kFrameBytes;
        e.nTime = kBaseTime + static_cast<uint32_t>(n / 25);
        if (!undated) {
            f.nYear = 2023;
            f.nMonth = 11;
            f.nDay = 14;
        }
        out.push_back(e);
    }
    return out;
}

inline void Fill(qxplay::CFrameQueue& q, std::vector<__SF_AVINDEX_INFO> entries)
{
    for (__SF_AVINDEX_INFO& e : entries) q.PushBack(&e);
}

// Positions (index of the entry in the queue) and modes of the next reads,
// until the queue answers null or `limit` reads were made.
using Reads = std::vector<std::pair<int, int>>;
inline Reads ReadAll(qxplay::CFrameQueue& q, size_t limit = 1000)
{
    Reads out;
    std::vector<const __SF_AVINDEX_INFO*> base;
    for (unsigned i = 0; i < q.GetSize(); ++i) base.push_back(q.GetAt(i));
    while (out.size() < limit) {
        int mode = -1;
        const __SF_AVINDEX_INFO* e = q.Read(mode);
        if (e == nullptr) break;
        int pos = -1;
        for (size_t i = 0; i < base.size(); ++i)
            if (base[i] == e) pos = static_cast<int>(i);
        out.emplace_back(pos, mode);
    }
    return out;
}

}  // namespace fqtest
