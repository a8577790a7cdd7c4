// The record module's test fixture: a manager whose record, file, render
// and session slots hold the real modules, logged in to the stand-in
// device, with the device's function information chosen per test; and
// recordings made by ffmpeg once per build.
#pragma once

#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FakeDeviceRecords.h"
#include "MediaTestSupport.h"
#include "media/record/FileOPerate.h"
#include "media/record/SearchRecordAndPlayBack.h"
#include "qxdvr/dvrinterface.h"

namespace recordtest {

// Function-information bits the module reads.
struct Ability {
    bool continues = true;   // word at byte 88
    bool json = false;       // bit 1 of byte 244
    bool playControl = true; // word at byte 132
    bool playsWindow = false; // bit 2 of byte 228
    bool attached = false;    // bit 2 of byte 244
};

struct Recorder {
    explicit Recorder(const Ability& ability = Ability())
    {
        manager.ReplaceModule(ModuleSlot::SearchRecordAndPlayBack, std::make_unique<CSearchRecordAndPlayBack>(&manager));
        manager.ReplaceModule(ModuleSlot::FileOPerate, std::make_unique<CFileOPerate>(&manager));
        manager.ReplaceModule(ModuleSlot::RenderManager, std::make_unique<CRenderManager>(&manager));
        manager.ReplaceModule(ModuleSlot::DevConfigEx, std::make_unique<CDevConfigEx>(&manager));
        device = mgrtest::loginOverFake(manager, fake);
        if (!device) return;
        unsigned char block[2048] = {};
        block[0] = 1; // known
        if (ability.continues) block[88] = 1;
        if (ability.json) block[244] |= 2;
        if (ability.playControl) block[132] = 1;
        if (ability.playsWindow) block[228] |= 4;
        if (ability.attached) block[244] |= 4;
        device->set_info(device, 59, block);
    }
    ~Recorder()
    {
        manager.Uninit();
        recorder.reset();
        finder.reset();
    }
    long login() const { return reinterpret_cast<long>(device); }
    CSearchRecordAndPlayBack& records()
    {
        return *dynamic_cast<CSearchRecordAndPlayBack*>(manager.Module(ModuleSlot::SearchRecordAndPlayBack));
    }
    void serve(std::vector<devsdktest::FakeRecording> recordings)
    {
        recorder = std::make_unique<devsdktest::FakeRecorder>(fake, std::move(recordings));
    }
    void serveJson(std::vector<devsdktest::FakeRecording> recordings)
    {
        finder = std::make_unique<devsdktest::FakeMediaFileFinder>(fake, std::move(recordings));
    }

    devsdktest::CoreManager manager;
    devsdktest::FakeDevice fake;
    afk_device_s* device = nullptr;
    std::unique_ptr<devsdktest::FakeRecorder> recorder;
    std::unique_ptr<devsdktest::FakeMediaFileFinder> finder;
};

inline NET_TIME at(int hour, int minute, int second)
{
    return NET_TIME{2026, 12, 17, static_cast<uint32_t>(hour), static_cast<uint32_t>(minute),
                    static_cast<uint32_t>(second)};
}

// Three two-second recordings made by ffmpeg's test sources, as transport
// streams or as program streams, their timestamps running on from one file
// to the next as a recorder's would; made once per build.
inline std::vector<std::string> RecordingFiles(bool programStream)
{
    const char* sources[] = {"testsrc", "testsrc2", "smptebars"};
    std::vector<std::string> paths;
    for (int i = 0; i < 3; ++i) {
        const std::string path = mediatest::BuildDir() + "/recording_" + std::to_string(i) + (programStream ? ".ps" : ".ts");
        if (mediatest::ReadFile(path).empty()) {
            const std::string codec = programStream ? "-c:v mpeg2video -q:v 4 -c:a mp2 -f mpeg" :
                                                      "-c:v libx264 -preset ultrafast -g 25 -bf 0 -c:a aac -f mpegts";
            mediatest::Run("mkdir -p '" + mediatest::BuildDir() + "' && ffmpeg -nostdin -loglevel error -y -f lavfi -i " +
                           sources[i] + "=size=320x240:rate=25 -f lavfi -i sine=frequency=" + std::to_string(440 + 110 * i) +
                           ":sample_rate=48000 -t 2 -pix_fmt yuv420p -output_ts_offset " + std::to_string(i * 2.1) + " " + codec + " '" + path + ".part.'$$ && mv '" +
                           path + ".part.'$$ '" + path + "'");
        }
        paths.push_back(path);
    }
    return paths;
}

inline std::vector<std::string> Contents(const std::vector<std::string>& paths)
{
    std::vector<std::string> contents;
    for (const std::string& path : paths) contents.push_back(mediatest::ReadFile(path));
    return contents;
}

// Packets ffprobe counts in the bytes (written to a file in the build tree).
inline int PacketCount(const std::string& bytes, const std::string& name)
{
    const std::string path = mediatest::BuildDir() + "/" + name;
    {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    const std::string listing = mediatest::Run("ffprobe -v error -show_packets '" + path + "' 2>/dev/null");
    int count = 0;
    for (size_t at = listing.find("[PACKET]"); at != std::string::npos; at = listing.find("[PACKET]", at + 1)) ++count;
    return count;
}

} // namespace recordtest
