#pragma once
// Test-time media tools shared by component tests: fixtures made once per
// build with ffmpeg into the build tree, RTP captured from real senders on
// loopback (rtp_loopback_capture.py), RFC 4571 packet files, and the
// per-frame digests of `ffmpeg -f framemd5`.

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace MediaTools {

using Bytes = std::vector<uint8_t>;

inline std::string SourceDir()
{
    const char* dir = std::getenv("STROVIN_SOURCE_DIR");
    return dir ? dir : ".";
}

inline std::string FixtureDir(const std::string& component)
{
    const char* binary = std::getenv("STROVIN_BINARY_DIR");
    const std::string dir = std::string(binary ? binary : ".") + "/" + component + "-fixtures";
    ::mkdir(dir.c_str(), 0755);
    return dir;
}

inline bool FileExists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && st.st_size > 0;
}

inline Bytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const void* data, size_t size)
{
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(data), std::streamsize(size));
}

inline std::string Quote(const std::string& s) { return "'" + s + "'"; }

// Makes `path` once per build: `make` writes a private temporary name (same
// extension) that is then linked into place, so parallel tests never see half
// a file and a failed attempt leaves nothing behind for a later run to reuse.
// The first of parallel makers wins: a link does not replace what another
// process put there meanwhile. Encoders differ from run to run (x265's
// threads), and a second copy would not match what that process, or
// another, had already made from the first.
inline bool MakeOnceWith(const std::string& path, const std::function<bool(const std::string& temp)>& make)
{
    if (FileExists(path))
        return true;
    const size_t dot = path.rfind('.');
    const std::string extension = dot == std::string::npos || path.find('/', dot) != std::string::npos
                                      ? std::string()
                                      : path.substr(dot);
    const std::string temp = path + ".tmp" + std::to_string(::getpid()) + extension;
    if (!make(temp) || !FileExists(temp)) {
        std::remove(temp.c_str());
        return false;
    }
    const bool placed = ::link(temp.c_str(), path.c_str()) == 0 || errno == EEXIST;
    std::remove(temp.c_str());
    return placed;
}

// The same for a shell command: {out} in it names the temporary file. Empty
// when the command fails.
inline std::string MakeOnce(const std::string& path, const std::string& command)
{
    const bool made = MakeOnceWith(path, [&](const std::string& temp) {
        std::string line = command;
        for (size_t at = line.find("{out}"); at != std::string::npos; at = line.find("{out}"))
            line.replace(at, 5, Quote(temp));
        return std::system(line.c_str()) == 0;
    });
    return made ? path : std::string();
}

inline std::string Ffmpeg(const std::string& args)
{
    return "ffmpeg -nostdin -hide_banner -loglevel error -y " + args;
}

// Packets of an RFC 4571 file (2-byte length, then the packet).
inline std::vector<Bytes> ReadFramed(const std::string& path)
{
    const Bytes all = ReadFile(path);
    std::vector<Bytes> packets;
    for (size_t at = 0; at + 2 <= all.size();) {
        const size_t n = size_t(all[at] << 8 | all[at + 1]);
        if (at + 2 + n > all.size())
            break;
        packets.emplace_back(all.begin() + long(at + 2), all.begin() + long(at + 2 + n));
        at += 2 + n;
    }
    return packets;
}

inline void WriteFramed(const std::string& path, const std::vector<Bytes>& packets)
{
    std::ofstream out(path, std::ios::binary);
    for (const Bytes& p : packets) {
        const char len[2] = {char(p.size() >> 8), char(p.size())};
        out.write(len, 2);
        out.write(reinterpret_cast<const char*>(p.data()), std::streamsize(p.size()));
    }
}

inline std::string RunOutput(const std::string& command)
{
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), pipe)) > 0)
        out.append(buf, n);
    ::pclose(pipe);
    return out;
}

// ImageMagick's PSNR in dB of two grey planes of w x h (1000 for equal
// planes, -1 when compare gave no figure); the planes are written into the
// component's fixture folder under `tag`.
inline double MagickPsnr(const uint8_t* a, const uint8_t* b, int w, int h, const std::string& component,
                         const std::string& tag)
{
    const std::string first = FixtureDir(component) + "/" + tag + ".a.gray";
    const std::string second = FixtureDir(component) + "/" + tag + ".b.gray";
    WriteFile(first, a, size_t(w) * h);
    WriteFile(second, b, size_t(w) * h);
    const std::string text = RunOutput("compare -metric PSNR -size " + std::to_string(w) + "x" + std::to_string(h) +
                                       " -depth 8 gray:" + first + " gray:" + second + " null: 2>&1");
    if (text.rfind("inf", 0) == 0) return 1000;
    try {
        return std::stod(text);
    } catch (...) {
        return -1;
    }
}

// The packet digest of one `ffmpeg -f framemd5` line, empty for a comment.
// The columns are stream, dts, pts, duration, size and digest; a packet with
// side data (the skip samples on AAC's first, for one) adds their count and
// their own digest after it.
inline std::string FrameMd5Digest(const std::string& line)
{
    if (line.empty() || line[0] == '#')
        return {};
    std::istringstream fields(line);
    std::string field;
    for (int column = 0; column < 6; ++column)
        if (!std::getline(fields, field, ','))
            return {};
    const size_t start = field.find_first_not_of(' ');
    const size_t end = field.find_last_not_of(" \r\n");
    return start == std::string::npos ? std::string() : field.substr(start, end - start + 1);
}

// The digest column of `ffmpeg -f framemd5` for one stream of the input.
inline std::vector<std::string> FrameMd5(const std::string& inputArgs, const std::string& streamMap = "0")
{
    const std::string text =
        RunOutput(Ffmpeg(inputArgs + " -map " + streamMap + " -f framemd5 - 2>/dev/null"));
    std::vector<std::string> digests;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::string digest = FrameMd5Digest(line);
        if (!digest.empty())
            digests.push_back(digest);
    }
    return digests;
}

struct RtpCapture {
    std::vector<Bytes> rtp;
    std::vector<Bytes> rtcp;
    std::string sdp;
    bool ok = false;
};

// What ffmpeg sends as RTP for `args` (input and codec options), captured once
// per build under `name`.
inline RtpCapture CaptureFfmpegRtp(const std::string& dir, const std::string& name, const std::string& args,
                                   const std::string& muxer = "rtp")
{
    RtpCapture capture;
    const std::string base = dir + "/" + name;
    if (!FileExists(base + ".sdp")) {
        const std::string tag = ".tmp" + std::to_string(::getpid());
        const std::string command = "/usr/bin/python3 " + Quote(SourceDir() + "/tests/support/rtp_loopback_capture.py") +
                                    " " + Quote(base + tag + ".rtp") + " " + Quote(base + tag + ".rtcp") + " " +
                                    Quote(base + tag + ".sdp") + " " + muxer + " -- " + args;
        if (std::system(command.c_str()) != 0)
            return capture;
        for (const char* ext : {".rtp", ".rtcp", ".sdp"})
            std::rename((base + tag + ext).c_str(), (base + ext).c_str());
    }
    capture.rtp = ReadFramed(base + ".rtp");
    capture.rtcp = ReadFramed(base + ".rtcp");
    const Bytes sdp = ReadFile(base + ".sdp");
    capture.sdp.assign(sdp.begin(), sdp.end());
    capture.ok = !capture.rtp.empty() && !capture.sdp.empty();
    return capture;
}

// An H.264 Annex B stream cut before each access unit delimiter
// (00 00 00 01 09), as libx264 writes them with aud=1.
inline std::vector<Bytes> SplitAccessUnits(const Bytes& stream)
{
    std::vector<Bytes> units;
    size_t start = 0;
    for (size_t i = 1; i + 5 <= stream.size(); ++i) {
        if (stream[i] == 0 && stream[i + 1] == 0 && stream[i + 2] == 0 && stream[i + 3] == 1 &&
            (stream[i + 4] & 0x1F) == 9) {
            units.emplace_back(stream.begin() + long(start), stream.begin() + long(i));
            start = i;
        }
    }
    if (start < stream.size())
        units.emplace_back(stream.begin() + long(start), stream.end());
    return units;
}


} // namespace MediaTools
