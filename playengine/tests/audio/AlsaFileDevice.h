#pragma once
// Points ALSA's "default" device at files in the build tree: playback goes
// to `out` (raw samples), capture reads `in`. There is no sound card here.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "AudioFixtures.h"

namespace audiotest {

// The configuration is per process: the cases of one test run as parallel
// processes, and one rewriting a shared file while another's ALSA reads it
// leaves that one without a "default" device.
inline void useAlsaFileDevice(const std::string& name, const std::string& out, const std::string& in) {
    const std::string conf = scratchPath(name + "_" + std::to_string(::getpid()) + ".asoundrc");
    std::ofstream f(conf);
    f << "pcm.!default {\n  type file\n  slave.pcm { type null }\n  file \"" << out << "\"\n  infile \"" << in
      << "\"\n  format \"raw\"\n}\n";
    f.close();
    setenv("ALSA_CONFIG_PATH", conf.c_str(), 1);
}

// Waits (generously) until `done` holds for the file's contents.
template <class Pred>
std::vector<uint8_t> waitForFile(const std::string& path, Pred done, int seconds = 20) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::vector<uint8_t> data;
    while (std::chrono::steady_clock::now() < until) {
        data = ReadFile(path);
        if (done(data)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return data;
}

}  // namespace audiotest
