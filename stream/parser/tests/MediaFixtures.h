/*
 * Makes container files by running ffmpeg or another tool through the shell, then collects frames
 * from them along two routes. On the file route, ScanFile indexes a file with a reader while a
 * Collector gathers what the callbacks hand over; ReadBack then fetches entries by number from
 * that same reader, so the scan must come first. On the stream route, StreamPass pushes bytes into
 * a handle and pulls frames after each push. Both routes copy frames through Own, so their results
 * can be compared with each other and with the packets Probe lists.
 */
#pragma once
// Container fixtures made by ffmpeg (and mkvmerge) into the build tree, the
// packets ffprobe sees in them, and the frames our readers and stream
// parsers deliver, copied out so they outlive the parser's buffers.

#include "FileManipulate.h"
#include "FileParseBase.h"
#include "ParserCreator.h"
#include "ParserInterfaces.h"
#include "StreamParser/StreamParserApi.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <vector>

namespace MediaTest {

using Bytes = std::vector<unsigned char>;

struct OwnedFrame {
    SP_INDEX_INFO index;
    SP_FRAME_INFO info; // pointers cleared
    Bytes data;
    Bytes body;
};

// The lengths in info stay as the parser gave them, so frameDataLen can still be read after the
// pointers are nulled. Without an index, as in a stream pass, the index record is all zeros.
inline OwnedFrame Own(const SP_FRAME_INFO& frame, const SP_INDEX_INFO* index)
{
    OwnedFrame out;
    std::memset(&out.index, 0, sizeof(out.index));
    if (index)
        out.index = *index;
    out.info = frame;
    if (frame.frameData)
        out.data.assign(frame.frameData, frame.frameData + frame.frameDataLen);
    if (frame.frameBody)
        out.body.assign(frame.frameBody, frame.frameBody + frame.frameBodyLen);
    out.info.frameData = out.info.frameBody = nullptr;
    out.info.externalValue = nullptr;
    return out;
}

inline std::string FixtureDir()
{
    const char* bin = std::getenv("STROVIN_BINARY_DIR");
    std::string dir = std::string(bin ? bin : "/tmp") + "/parser_fixtures";
    ::mkdir(dir.c_str(), 0755);
    return dir;
}

// An empty file counts as absent, so a tool that creates its output but writes nothing is treated
// as failed.
inline bool Exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && st.st_size > 0;
}

// Makes (once) a file by running ffmpeg with the given arguments and the
// file's path as output. Empty path when the tool failed.
inline std::string Fixture(const std::string& name, const std::string& args, const std::string& tool = "ffmpeg")
{
    const std::string path = FixtureDir() + "/" + name;
    // The name alone decides whether a file is reused: new arguments under an old name have no
    // effect until the old file is deleted.
    if (Exists(path))
        return path;
    // The extension is repeated at the end because ffmpeg picks the container by it: "a.asf" in
    // process 42 becomes "a.asf.part.42.asf". The name must contain a dot, or substr throws.
    const std::string tmp = path + ".part." + std::to_string(::getpid()) + name.substr(name.rfind('.'));
    std::string cmd;
    if (tool == "ffmpeg")
        cmd = "ffmpeg -nostdin -hide_banner -loglevel error -y " + args + " '" + tmp + "'";
    else
        cmd = tool + " -q -o '" + tmp + "' " + args + " >/dev/null";
    if (std::system(cmd.c_str()) != 0 || !Exists(tmp))
        return std::string();
    // Renaming within one directory swaps the file in whole, so a test process running alongside
    // sees either no file or a finished one.
    std::rename(tmp.c_str(), path.c_str());
    return path;
}

inline Bytes ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct ProbePacket {
    bool video;
    long size;
    double pts;
    double dts;
    bool key;
};

// ffprobe's packets of a file in file order.
inline std::vector<ProbePacket> Probe(const std::string& path)
{
    std::vector<ProbePacket> out;
    const std::string cmd = "ffprobe -v error -show_entries packet=codec_type,size,pts_time,dts_time,flags -of csv=p=0 '" +
                            path + "'";
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe)
        return out;
    char line[512];
    while (std::fgets(line, sizeof(line), pipe)) {
        std::stringstream ss(line);
        std::string type, pts, dts, size, flags;
        // ffprobe prints the fields in its own fixed order, not in the order the command asks for
        // them, so the size is read after both times.
        std::getline(ss, type, ',');
        std::getline(ss, pts, ',');
        std::getline(ss, dts, ',');
        std::getline(ss, size, ',');
        std::getline(ss, flags, ',');
        if (type != "video" && type != "audio")
            continue; // side-data lines
        ProbePacket p;
        p.video = type == "video";
        p.size = std::atol(size.c_str());
        // A missing time is taken from the other one: with pts "N/A" and dts 0.080 both become
        // 0.08. With both missing, atof turns "N/A" into 0.
        p.dts = dts == "N/A" ? std::atof(pts.c_str()) : std::atof(dts.c_str());
        p.pts = pts == "N/A" ? p.dts : std::atof(pts.c_str());
        p.key = flags.find('K') != std::string::npos;
        out.push_back(p);
    }
    ::pclose(pipe);
    return out;
}

inline std::vector<ProbePacket> OfKind(const std::vector<ProbePacket>& all, bool video)
{
    std::vector<ProbePacket> out;
    for (const ProbePacket& p : all)
        if (p.video == video)
            out.push_back(p);
    return out;
}

inline std::vector<OwnedFrame> OfType(const std::vector<OwnedFrame>& all, int frameType)
{
    std::vector<OwnedFrame> out;
    for (const OwnedFrame& f : all)
        if (f.info.frameType == frameType)
            out.push_back(f);
    return out;
}

struct ScanResult {
    // Stays -1 until ParseFile has returned its own code.
    int rc = -1;
    bool gotInfo = false;
    SP_FILE_INFO fileInfo{};
    std::vector<OwnedFrame> frames;
};

// Writes into a ScanResult it does not own, which must outlive it. Calls without a frame add
// nothing, and returning 0 is its answer in each case.
class Collector : public Velkor::StreamParser::IIndexCallBack {
public:
    explicit Collector(ScanResult& r) : m_r(r) {}
    int OnIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*) override
    {
        if (frame)
            m_r.frames.push_back(Own(*frame, index));
        return 0;
    }
    int OnFileInfo(SP_FILE_INFO* info) override
    {
        m_r.gotInfo = true;
        m_r.fileInfo = *info;
        return 0;
    }

private:
    ScanResult& m_r;
};

// Bytes this process has read through read() and its kin so far.
inline long long BytesReadByThisProcess()
{
    // The file holds pairs such as "rchar: 1234", so the key is read with its colon. The result is
    // -1 when the file can't be opened or has no such entry.
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return -1;
}

// Indexes a file with the reader of the given stream type.
inline ScanResult ScanFile(Velkor::StreamParser::CFileParseBase* reader, const std::string& path)
{
    using namespace Velkor::StreamParser;
    ScanResult r;
    CSPSmartPtr<IFileManipulate> file = CFileFactory::createFileManipObj(path.c_str(), OPEN_READ);
    Collector collector(r);
    r.rc = reader->ParseFile(file, &collector);
    return r;
}

// Reads every indexed frame back by its number.
inline std::vector<OwnedFrame> ReadBack(Velkor::StreamParser::CFileParseBase* reader, size_t count, size_t first = 0)
{
    // The count is an end position, not an amount: count 10 with first 7 reads entries 7, 8 and 9.
    // Reading stops at the first failure, so callers detect one by a result shorter than expected.
    std::vector<OwnedFrame> out;
    for (size_t i = first; i < count; ++i) {
        SP_INDEX_INFO index;
        SP_FRAME_INFO frame;
        SP_FRAME_INFO_EX ext;
        std::memset(&index, 0, sizeof(index));
        std::memset(&frame, 0, sizeof(frame));
        std::memset(&ext, 0, sizeof(ext));
        if (reader->GetOneIndex(static_cast<int>(i), &index, &frame, &ext) != 0)
            break;
        out.push_back(Own(frame, &index));
    }
    return out;
}

inline std::vector<OwnedFrame> ReadBackOne(Velkor::StreamParser::CFileParseBase* reader, size_t number)
{
    return ReadBack(reader, number + 1, number);
}

// Pushes bytes through a stream handle of the given type in blocks of the
// given size and pulls every frame.
inline std::vector<OwnedFrame> StreamPass(int streamType, const Bytes& bytes, size_t block, bool flush = true)
{
    std::vector<OwnedFrame> out;
    const intptr_t h = streamType ? SP_CreateStreamParserEx(streamType, 1 << 20) : SP_CreateStreamParser(1 << 20);
    if (!h)
        return out;
    auto pull = [&] {
        SP_FRAME_INFO frame;
        SP_FRAME_INFO_EX ext;
        for (;;) {
            std::memset(&frame, 0, sizeof(frame));
            if (SP_GetOneFrameEx(h, &frame, &ext) != 0)
                break;
            out.push_back(Own(frame, nullptr));
        }
    };
    // The block size must not be 0, or the offset would never advance. Ten bytes in blocks of 4
    // are pushed as 4, 4 and 2.
    for (size_t off = 0; off < bytes.size(); off += block) {
        Bytes chunk(bytes.begin() + static_cast<long>(off),
                    bytes.begin() + static_cast<long>(std::min(bytes.size(), off + block)));
        SP_ParseData(h, chunk.data(), static_cast<int>(chunk.size()));
        // Frames are copied out here while the chunk is still alive; it is freed at the end of
        // this round.
        pull();
    }
    // Without the flush the result holds just the frames that the pushes themselves released.
    if (flush) {
        SP_FlushBuffer(h);
        pull();
    }
    SP_Destroy(h);
    return out;
}

inline Bytes Concat(const Bytes& a, const Bytes& b)
{
    Bytes out(a);
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

inline bool StartsWith(const Bytes& b, std::initializer_list<unsigned char> prefix)
{
    // The length is compared first because std::equal reads as many bytes from b as the prefix
    // has.
    return b.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), b.begin());
}

// Byte offset of the first H.264/H.265 NAL unit of the given type in start-code form, or -1.
inline long FindNal(const Bytes& b, int type, bool hevc)
{
    for (size_t i = 0; i + 4 < b.size(); ++i) {
        if (b[i] == 0 && b[i + 1] == 0 && b[i + 2] == 1) {
            // The header byte follows the 00 00 01. For H.264, 0x65 & 0x1F gives type 5; for
            // H.265, 0x40 >> 1 gives type 32. After a four-byte start code the returned offset is
            // that of its second zero.
            const int t = hevc ? (b[i + 3] >> 1) & 0x3F : b[i + 3] & 0x1F;
            if (t == type)
                return static_cast<long>(i);
        }
    }
    return -1;
}

} // namespace MediaTest
