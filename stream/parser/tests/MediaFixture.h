#pragma once
// Media fixtures made at test time with ffmpeg into the build tree, the
// packets ffprobe reads from them, and one stream pass of our parser over
// a file's bytes.

#include "ParserTestUtil.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace ParserTest {

inline std::string FixtureDir()
{
    const char* binary = std::getenv("STROVIN_BINARY_DIR");
    std::string dir = std::string(binary ? binary : ".") + "/parser-es-fixtures";
    ::mkdir(dir.c_str(), 0755);
    return dir;
}

inline bool FileExists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && st.st_size > 0;
}

// Runs a command line that writes `path`; the result is renamed into place
// so that tests running at the same time never see half a file.
inline std::string MakeFile(const std::string& name, const std::string& commandWithOut)
{
    const std::string path = FixtureDir() + "/" + name;
    if (FileExists(path))
        return path;
    const std::string temp = path + ".tmp" + std::to_string(::getpid()) + "." + name.substr(name.rfind('.') + 1);
    std::string command = commandWithOut;
    const size_t at = command.find("{out}");
    if (at != std::string::npos)
        command.replace(at, 5, "'" + temp + "'");
    if (std::system(command.c_str()) != 0 || !FileExists(temp))
        return std::string();
    std::rename(temp.c_str(), path.c_str());
    return path;
}

// ffmpeg with quiet output; args end with the output format options.
inline std::string MakeMedia(const std::string& name, const std::string& args)
{
    return MakeFile(name, "ffmpeg -nostdin -y -loglevel error " + args + " {out}");
}

inline Bytes ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct ProbePacket {
    std::string type; // "video" or "audio"
    double pts = 0;
    bool hasPts = false;
    size_t size = 0;
    bool key = false;
};

inline std::vector<ProbePacket> Probe(const std::string& path, const std::string& streams = "")
{
    std::vector<ProbePacket> packets;
    const std::string command = "ffprobe -v error " + streams +
                                " -show_entries packet=codec_type,pts_time,size,flags -of csv=p=0 '" + path + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return packets;
    char line[512];
    while (std::fgets(line, sizeof(line), pipe)) {
        std::stringstream row(line);
        std::string type, pts, size, flags;
        std::getline(row, type, ',');
        std::getline(row, pts, ',');
        std::getline(row, size, ',');
        std::getline(row, flags, ',');
        ProbePacket p;
        p.type = type;
        p.hasPts = !pts.empty() && pts != "N/A";
        p.pts = p.hasPts ? std::atof(pts.c_str()) : 0;
        p.size = static_cast<size_t>(std::atol(size.c_str()));
        p.key = flags.find('K') != std::string::npos;
        packets.push_back(p);
    }
    ::pclose(pipe);
    return packets;
}

inline std::vector<ProbePacket> OfType(const std::vector<ProbePacket>& all, const std::string& type)
{
    std::vector<ProbePacket> out;
    for (const ProbePacket& p : all)
        if (p.type == type)
            out.push_back(p);
    return out;
}

inline std::vector<PulledFrame> OfFrameType(const std::vector<PulledFrame>& all, int frameType)
{
    std::vector<PulledFrame> out;
    for (const PulledFrame& f : all)
        if (f.info.frameType == frameType)
            out.push_back(f);
    return out;
}

// One stream pass: the bytes pushed in chunks of `chunk` bytes, then flushed.
inline std::vector<PulledFrame> StreamPass(int streamType, const Bytes& bytes, size_t chunk)
{
    return CutPass(streamType, bytes, {chunk});
}

inline bool HasTool(const char* tool)
{
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

} // namespace ParserTest
