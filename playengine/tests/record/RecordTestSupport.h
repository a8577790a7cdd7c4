#pragma once
// Helpers of the recording tests: scratch paths in the build tree, frame
// records made by hand, and a listener that keeps what the writers report.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "record/DataRecorder.h"

namespace recordtest {

using Bytes = std::vector<uint8_t>;

inline std::string ScratchDir()
{
    const char* bin = std::getenv("STROVIN_BINARY_DIR");
    std::string dir = std::string(bin ? bin : "/tmp") + "/record_scratch";
    ::mkdir(dir.c_str(), 0755);
    return dir;
}

// A folder of its own for one test (tests of the suite run in parallel).
inline std::string TestDir(const std::string& name)
{
    const std::string dir = ScratchDir() + "/" + name;
    std::system(("rm -rf '" + dir + "'").c_str());
    ::mkdir(dir.c_str(), 0755);
    return dir;
}

inline Bytes ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool FileExists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// A frame record over bytes the caller keeps; the body is the whole frame.
inline __SF_FRAME_INFO Frame(Bytes& bytes, uint8_t type, uint8_t subType, int32_t seq)
{
    __SF_FRAME_INFO f;
    std::memset(&f, 0, sizeof f);
    f.nFrameType = type;
    f.nFrameSubType = subType;
    f.pHeader = f.pContent = bytes.data();
    f.nLength = f.nFrameBodyLength = static_cast<uint32_t>(bytes.size());
    f.nFrameID = seq;
    return f;
}

inline __SF_FRAME_INFO Video(Bytes& bytes, bool key, int32_t seq, uint16_t width = 352, uint16_t height = 288,
                             uint8_t rate = 25)
{
    __SF_FRAME_INFO f = Frame(bytes, 1, key ? 0 : 1, seq);
    f.nEncodeType = 2;
    f.nWidth = width;
    f.nHeight = height;
    f.nFrameRate = rate;
    f.nYear = 2024;
    f.nMonth = f.nDay = 1;
    return f;
}

struct Report {
    std::vector<long long> positions;
    std::vector<int> lengths;
    int formatCalls = 0;
};

class RecordingListener : public qxplay::IRecordEventListener {
public:
    Report report;
    int answer = 1;          // what a format change answers
    std::string reopenPath;  // set: continue in this file
    int OnFrameRateChanged(unsigned, unsigned, int* reopen, char* path) override { return Answer(reopen, path); }
    int OnResolutionChanged(unsigned, unsigned, unsigned, int* reopen, char* path) override
    {
        return Answer(reopen, path);
    }
    int OnRecordDataCallBack(unsigned char*, int length, long long position) override
    {
        report.positions.push_back(position);
        report.lengths.push_back(length);
        return 1;
    }

private:
    int Answer(int* reopen, char* path)
    {
        ++report.formatCalls;
        if (!reopenPath.empty()) {
            *reopen = 1;
            std::strncpy(path, reopenPath.c_str(), qxplay::RECORD_PATH_BUFFER - 1);
        }
        return answer;
    }
};

}  // namespace recordtest
