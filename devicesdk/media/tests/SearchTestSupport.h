// Media file searches of every kind against the stand-in device's finder,
// and a time zone far from UTC for the seconds counts a search carries.
#pragma once

#include "devicesdk/CoreManager.h"
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "FakeDeviceRecords.h"
#include "MediaTestSupport.h"
#include "media/record/FileOPerate.h"

namespace searchtest {

// A login over the stand-in device, whose finder holds no recordings: the
// tests hand it the batches to serve.
struct FinderDevice {
    FinderDevice()
    {
        manager.ReplaceModule(ModuleSlot::FileOPerate, std::make_unique<CFileOPerate>(&manager));
        device = mgrtest::loginOverFake(manager, fake);
        finder = std::make_unique<devsdktest::FakeMediaFileFinder>(fake, std::vector<devsdktest::FakeRecording>());
    }
    ~FinderDevice()
    {
        manager.Uninit();
        finder.reset();
    }
    CFileOPerate& files() { return *dynamic_cast<CFileOPerate*>(manager.Module(ModuleSlot::FileOPerate)); }
    long login() const { return reinterpret_cast<long>(device); }
    devsdktest::CoreManager manager;
    devsdktest::FakeDevice fake;
    afk_device_s* device = nullptr;
    std::unique_ptr<devsdktest::FakeMediaFileFinder> finder;
};

// Sets the zone for the test's length, so a local reading would show.
struct FarZone {
    explicit FarZone(const char* zone)
    {
        if (const char* old = getenv("TZ")) saved = old, hadZone = true;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~FarZone()
    {
        if (hadZone)
            setenv("TZ", saved.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    std::string saved;
    bool hadZone = false;
};

// A shell command's output without its line end, run in the test's zone.
inline std::string firstLine(const std::string& command)
{
    std::string line = mediatest::Run(command);
    while (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}

} // namespace searchtest
