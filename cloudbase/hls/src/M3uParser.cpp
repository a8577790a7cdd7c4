/*
 * Turns the text of an HLS playlist into a list of slices with start times and keypoints, and
 * keeps a position in it for handing them out in order. AddIndex() rebuilds the list for each
 * playlist and then lets updateSeq() carry the position over by means of the media sequence
 * number. NextSlice() advances position and slice sequence together, while a seek through
 * findSlice() moves just the position. Both SeekSlice() forms build on findSlice() and then pick a
 * keypoint inside the slice.
 */
#include "KQHLS/M3uParser.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "KQHLS/HlsLog.h"

namespace Velkor {
namespace KQHLS {

namespace {

// Whole seconds of a duration, saturated so that no value overflows a cast.
double wholeSeconds(double seconds) {
    if (!std::isfinite(seconds))
        return 0;
    // The bound of 2e9 is below the largest int, so callers can cast the result. Rounding goes
    // towards zero: 4.96 gives 4.
    return std::trunc(std::fmax(std::fmin(seconds, 2e9), -2e9));
}

bool readFloat(const char* line, const char* pattern, float& value) {
    // sscanf also accepts "nan" and "inf", which would spoil later sums. value may have been
    // overwritten even when the result is false.
    return std::sscanf(line, pattern, &value) == 1 && std::isfinite(value);
}

}  // namespace

// Empty pieces between delimiters are kept, but a delimiter at the end adds none: "a,,b," split at
// "," gives "a", "" and "b". An empty delimiter yields the whole text as one piece.
std::vector<std::string> CM3uParser::str_split(const char* text, const char* delimiter) {
    std::vector<std::string> pieces;
    if (text == nullptr)
        return pieces;
    const size_t step = std::strlen(delimiter);
    std::string rest(text);
    size_t at = 0;
    while (at < rest.size()) {
        const size_t found = step == 0 ? std::string::npos : rest.find(delimiter, at);
        if (found == std::string::npos) {
            pieces.push_back(rest.substr(at));
            break;
        }
        pieces.push_back(rest.substr(at, found - at));
        at = found + step;
    }
    return pieces;
}

// err is written only when the result is false. The old slices go before anything is read, so
// after INDEX_NOT_REFRESHED the list holds at most what stood before the sequence tag.
bool CM3uParser::AddIndex(const char* text, float startTime, IndexErrorNum& err) {
    if (text == nullptr) {
        err = INDEX_NO_DATA;
        return false;
    }
    m_lSlice.clear();
    std::vector<std::string> lines = str_split(text, "\r\n");
    // A list with bare line feeds comes back as a single piece and is split again.
    if (lines.size() < 2)
        lines = str_split(text, "\n");
    double runningStart = std::isfinite(startTime) ? startTime : 0;
    float lastDuration = 0;
    for (const std::string& entry : lines) {
        if (entry.empty())
            continue;
        const char* line = entry.c_str();
        int number = 0;
        float value = 0;
        if (entry == "#EXT-X-ENDLIST") {
            m_end = true;
            break;
        }
        // The space in the pattern matches any amount of white space, also none, so ":5" and ": 5"
        // both read as 5.
        if (std::sscanf(line, "#EXT-X-MEDIA-SEQUENCE: %d", &number) == 1) {
            if (number == m_m3u8_sequence) {
                HLS_LOG(HLS_LOG_WARN, "m3u8 file can't refresh m_media_sequence[%d]\r\n", number);
                err = INDEX_NOT_REFRESHED;
                return false;
            }
            // The first playlist, or a number that went back, restarts the count at the list's
            // first slice: 3 after 7 sets both sequences to 3. A higher number is left for
            // updateSeq() to settle.
            if (number < m_m3u8_sequence || m_m3u8_sequence == -1)
                m_slice_sequence = number;
            m_m3u8_sequence = number;
        } else if (std::sscanf(line, "#EXT-X-TARGETDURATION: %d", &number) == 1) {
            m_target_duration = number;
            HLS_LOG(HLS_LOG_INFO, "HLS blb targetduration %d \r\n", number);
        } else if (readFloat(line, "#EXTINF: %f", value)) {
            lastDuration = value;
            Slice slice;
            slice.duration = value;
            // The slice is opened here without a URL; keypoint tags and the URI line that follow
            // fill in this last element.
            m_lSlice.push_back(slice);
        } else if (std::strncmp(line, "#EXT-X-IF", 9) == 0 || std::strncmp(line, "#EXT-X-PF", 9) == 0) {
            KeyPoint point;
            float time = 0;
            const int read = std::sscanf(line + 9, ": %f %d %d", &time, &point.offset, &point.length);
            if (read >= 2 && std::isfinite(time) && !m_lSlice.empty()) {
                point.epoch_time = time;
                point.type = line[7] == 'I' ? 0 : 1;
                if (read == 2)
                    point.length = -1;
                m_lSlice.back().kps.push_back(point);
            }
        } else if (line[0] != '#' && !m_lSlice.empty()) {
            // A URI before the first "#EXTINF" has no slice to complete and is dropped.
            Slice& slice = m_lSlice.back();
            slice.url = entry;
            slice.duration = lastDuration;
            slice.epoch_time = runningStart;
            // Start times advance by whole seconds: after a slice of 4.96 s that starts at 0, the
            // next starts at 4.
            runningStart += wholeSeconds(lastDuration);
        }
    }
    updateSeq();
    return true;
}

// Finds where to go on in the new list. If slice 2 is next and the list starts at 1, the position
// becomes 1; if slice 4 is next but the list starts at 6, the missed slices are given up and play
// goes on at 6, position 0.
void CM3uParser::updateSeq() {
    HLS_LOG(HLS_LOG_INFO, "updateSeq m_slice_sequence[%lld]m_m3u8_sequence[%lld]\r\n",
            static_cast<long long>(m_slice_sequence), static_cast<long long>(m_m3u8_sequence));
    if (m_m3u8_sequence > m_slice_sequence) {
        m_slice_sequence = m_m3u8_sequence;
        m_cpos = 0;
    } else {
        m_cpos = m_slice_sequence - m_m3u8_sequence;
    }
}

bool CM3uParser::NextSlice(Slice& out) {
    if (m_cpos < 0 || m_cpos >= static_cast<int64_t>(m_lSlice.size())) {
        // Every listed slice handed out: the client waits for the next
        // playlist, or the recording has ended. Neither is a failure.
        HLS_LOG(HLS_LOG_INFO, "m_cpos has reach the SliceSize \r\n");
        return false;
    }
    out = m_lSlice[static_cast<size_t>(m_cpos)];
    // Both counters move together, because updateSeq() derives the position in the next playlist
    // from m_slice_sequence.
    ++m_cpos;
    ++m_slice_sequence;
    return true;
}

bool CM3uParser::FirstSlice(Slice& out) {
    m_cpos = 0;
    return NextSlice(out);
}

// Picks the first slice that ends after the time, so a time on a border belongs to the later
// slice: with 4 s slices from 0, 8.0 gives index 2. A time before the first slice gives index 0.
// On failure m_cpos stays as it was.
int CM3uParser::findSlice(double time) {
    for (size_t i = 0; i < m_lSlice.size(); ++i) {
        if (time < m_lSlice[i].epoch_time + m_lSlice[i].duration) {
            m_cpos = static_cast<int64_t>(i) + 1;  // play goes on after the seek slice
            return static_cast<int>(i);
        }
    }
    HLS_LOG(HLS_LOG_ERROR, "can't find the the slice, please check the seektime\n\r");
    return -1;
}

bool CM3uParser::SeekSlice(float time, std::vector<Slice>& slices, std::vector<KeyPoint>& keyPoints) {
    const double t = time;
    const int sPos = findSlice(t);
    if (sPos < 0)
        return false;
    HLS_LOG(HLS_LOG_INFO, "find the slice sPos[%d]\n\r", sPos);
    const Slice& slice = m_lSlice[static_cast<size_t>(sPos)];
    KeyPoint start;
    start.epoch_time = slice.epoch_time;
    int keyPos = static_cast<int>(slice.kps.size()) - 1;
    // Walks back to the last keypoint at or before the time, which relies on ascending times: with
    // points at 42.0 and 42.48, a seek to 42.5 stops at the second.
    while (keyPos >= 0 && t < slice.kps[static_cast<size_t>(keyPos)].epoch_time)
        --keyPos;
    // Without such a keypoint, play starts at the beginning of the slice.
    if (keyPos < 0) {
        slices.push_back(slice);
        keyPoints.push_back(start);
        return true;
    }
    const KeyPoint& found = slice.kps[static_cast<size_t>(keyPos)];
    slices.push_back(slice);
    keyPoints.push_back(found);
    HLS_LOG(HLS_LOG_ERROR, "find the frame keyPos[%d] \n\r", keyPos);
    if (found.type == 0) {
        HLS_LOG(HLS_LOG_INFO, "slice Pos[%d] keyPos[%d] \n\r", sPos, keyPos);
        return true;
    }
    // The nearest I frame before the P frame, in this slice or an earlier one.
    int k = keyPos - 1;
    for (int s = sPos; s >= 0; --s) {
        const std::vector<KeyPoint>& kps = m_lSlice[static_cast<size_t>(s)].kps;
        // The search begins just before the found point; in earlier slices it begins at the last
        // keypoint.
        if (s != sPos)
            k = static_cast<int>(kps.size()) - 1;
        for (; k >= 0; --k) {
            if (kps[static_cast<size_t>(k)].type == 0) {
                slices.push_back(m_lSlice[static_cast<size_t>(s)]);
                keyPoints.push_back(kps[static_cast<size_t>(k)]);
                HLS_LOG(HLS_LOG_INFO, "sPos[%d] kPos[%d]\n\r", s, k);
                return true;
            }
        }
    }
    slices.clear();
    keyPoints.clear();
    HLS_LOG(HLS_LOG_INFO, "[CM3uParser::seektime] can't find the key_I frame, please check\n\r");
    return false;
}

bool CM3uParser::SeekSlice(float time, Slice& slice, KeyPoint& keyPoint) {
    const double t = time;
    const int sPos = findSlice(t);
    if (sPos < 0)
        return false;
    slice = m_lSlice[static_cast<size_t>(sPos)];
    for (auto point = slice.kps.rbegin(); point != slice.kps.rend(); ++point) {
        // Strictly earlier, unlike the form above: a point exactly at the time is passed over. The
        // type is not looked at, so this may return a P frame.
        if (point->epoch_time < t) {
            keyPoint = *point;
            return true;
        }
    }
    keyPoint.epoch_time = slice.epoch_time;
    keyPoint.offset = 0;
    return true;
}

int CM3uParser::GetDuration() const {
    double total = 0;
    for (const Slice& slice : m_lSlice)
        total += std::isfinite(slice.duration) ? slice.duration : 0;
    return static_cast<int>(wholeSeconds(total));
}

int CM3uParser::GetRemainDuration() const {
    double total = 0;
    // Cuts to whole seconds after each addition, where GetDuration() cuts once at the end: three
    // slices of 4.5 s give 12 here and 13 there.
    for (size_t i = static_cast<size_t>(m_cpos < 0 ? 0 : m_cpos); i < m_lSlice.size(); ++i)
        total = wholeSeconds(total + m_lSlice[i].duration);
    return static_cast<int>(total);
}

void CM3uParser::dumpIndex() const {
    char text[512];
    for (size_t i = 0; i < m_lSlice.size(); ++i) {
        const Slice& slice = m_lSlice[i];
        std::snprintf(text, sizeof text, "m_lSlice[%d]-url[%s]-epoch_time [%f]\n", static_cast<int>(i),
                      slice.url.c_str(), slice.epoch_time);
        HLS_LOG(HLS_LOG_INFO, "slice[%s]\r\n", text);
        for (size_t j = 0; j < slice.kps.size(); ++j) {
            const KeyPoint& point = slice.kps[j];
            std::snprintf(text, sizeof text, "kps[%d].type [%s],epoch_time[%f], offset[%d],length[%d]\n",
                          static_cast<int>(j), point.type == 0 ? "I" : "P", point.epoch_time, point.offset,
                          point.length);
            HLS_LOG(HLS_LOG_INFO, "keyList[%s]\n", text);
        }
    }
}

}  // namespace KQHLS
}  // namespace Velkor
