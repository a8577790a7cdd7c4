// The media modules' test fixture: a manager whose live-view, render,
// session and talk slots hold the real modules, logged in to the stand-in
// device (protocol 6, session 9); and stream files made by ffmpeg once per
// build.
#pragma once

#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FakeDeviceMedia.h"
#include "ManagerTestSupport.h"
#include "manager/Manager.h"
#include "configex/DevConfigEx.h"
#include "media/RealPlay.h"
#include "media/RenderManager.h"
#include "media/Talk.h"

namespace mediatest {

// The login reply bytes (offset, value) that make the stand-in an older device.
inline const std::vector<std::pair<int, unsigned char>> kOlderDevice = {{1, 1}, {3, 0x40}, {10, 4}, {12, 5}, {16, 9}, {20, 1}};

struct LoggedIn {
    explicit LoggedIn(const std::vector<std::pair<int, unsigned char>>& replyBytes = {})
    {
        // The modules go in before Init: the manager's workers read the slots.
        manager.ReplaceModule(ModuleSlot::RealPlay, std::make_unique<CRealPlay>(&manager));
        manager.ReplaceModule(ModuleSlot::RenderManager, std::make_unique<CRenderManager>(&manager));
        manager.ReplaceModule(ModuleSlot::DevConfigEx, std::make_unique<CDevConfigEx>(&manager));
        manager.ReplaceModule(ModuleSlot::Talk, std::make_unique<CTalk>(&manager));
        if (replyBytes.empty()) {
            device = mgrtest::loginOverFake(manager, fake);
        } else {
            EXPECT_EQ(0, manager.Init(nullptr, 0, 1));
            auto login = std::async(std::launch::async, [&] {
                return manager.Login_Dev("127.0.0.1", fake.port(), "admin", "secret", nullptr, nullptr, nullptr, 4);
            });
            std::string reply = devsdktest::makePacket(0xB0);
            for (const auto& set : replyBytes) reply[static_cast<size_t>(set.first)] = static_cast<char>(set.second);
            fake.serveLogin(reply);
            device = login.get();
        }
    }
    ~LoggedIn() { manager.Uninit(); }
    long login() const { return reinterpret_cast<long>(device); }
    CRealPlay& realPlay() { return *dynamic_cast<CRealPlay*>(manager.Module(ModuleSlot::RealPlay)); }
    CTalk& talk() { return *dynamic_cast<CTalk*>(manager.Module(ModuleSlot::Talk)); }

    devsdktest::CoreManager manager;
    devsdktest::FakeDevice fake;
    afk_device_s* device = nullptr;
};

inline std::string BuildDir()
{
    const char* dir = std::getenv("STROVIN_BINARY_DIR");
    return std::string(dir ? dir : ".") + "/devicesdk_media_fixtures";
}

inline std::string Run(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char chunk[4096];
        size_t n;
        while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0) out.append(chunk, n);
        pclose(pipe);
    }
    return out;
}

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// H.264 and AAC from ffmpeg's test sources in a transport stream, and the
// same in a program stream the way cameras write it; made once per build.
inline std::string StreamFile(bool programStream)
{
    const std::string dir = BuildDir();
    const std::string ts = dir + "/live_h264_aac.ts";
    const std::string ps = dir + "/live_h264_aac.ps";
    if (ReadFile(ts).empty()) {
        Run("mkdir -p '" + dir + "' && ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc=size=320x240:rate=25 "
            "-f lavfi -i sine=frequency=440:sample_rate=48000 -t 2 -pix_fmt yuv420p -c:v libx264 -preset ultrafast "
            "-g 25 -bf 0 -c:a aac -b:a 64k -f mpegts '" + ts + ".part.'$$ && mv '" + ts + ".part.'$$ '" + ts + "'");
    }
    if (programStream && ReadFile(ps).empty()) {
        const char* source = std::getenv("STROVIN_SOURCE_DIR");
        Run("/usr/bin/python3 '" + std::string(source ? source : STROVIN_SOURCE_DIR_DEFAULT) + "/stream/parser/tests/ts_to_ps.py' '" + ts +
            "' '" + ps + ".part.'$$ && mv '" + ps + ".part.'$$ '" + ps + "'");
    }
    return programStream ? ps : ts;
}

// The digests ffmpeg's framemd5 gives for the file's pictures.
inline std::vector<std::string> FrameMd5(const std::string& path)
{
    std::vector<std::string> digests;
    std::istringstream lines(
        Run("ffmpeg -nostdin -loglevel error -i '" + path + "' -map 0:v -pix_fmt yuv420p -f framemd5 -"));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        digests.push_back(line.substr(line.find_last_of(", ") + 1));
    }
    return digests;
}

// Byte i of a captured packet.
inline int byteAt(const std::string& packet, size_t i)
{
    return static_cast<unsigned char>(packet[i]);
}

} // namespace mediatest
