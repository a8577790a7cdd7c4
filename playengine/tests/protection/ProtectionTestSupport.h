#pragma once
// Helpers of the frame-protection tests: the engine's log lines, SM4 cipher
// text made by the openssl tool, the key-management stand-in, and running one
// test in a process of its own (the hook table and the library binding are
// process-wide).
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../FreshProcess.h"
#include "../fakelibs/FakeKmc.h"
#include "Logger.h"

namespace protectiontest {

using Bytes = std::vector<uint8_t>;

// Every engine log line from the moment of construction on; printed as well
// when PLAY_TEST_LOG is set.
class LogLines {
public:
    LogLines()
    {
        Clear();
        qxplay::CLogger::GetInstance()->SetLogFunction(&Store);
    }
    static void Clear()
    {
        std::lock_guard<std::mutex> guard(Lock());
        Lines().clear();
    }
    static bool Has(const std::string& text)
    {
        std::lock_guard<std::mutex> guard(Lock());
        for (const std::string& line : Lines())
            if (line == text) return true;
        return false;
    }
    static bool Contains(const std::string& part)
    {
        std::lock_guard<std::mutex> guard(Lock());
        for (const std::string& line : Lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

private:
    // Never destroyed: ports still open at exit log while they are deleted.
    static std::mutex& Lock()
    {
        static auto* lock = new std::mutex;
        return *lock;
    }
    static std::vector<std::string>& Lines()
    {
        static auto* lines = new std::vector<std::string>;
        return *lines;
    }
    static void Store(const char*, int level, const char* file, int line, const char* function, const char* text)
    {
        if (std::getenv("PLAY_TEST_LOG")) std::fprintf(stderr, "[%d] %s:%d %s: %s\n", level, file, line, function, text);
        std::lock_guard<std::mutex> guard(Lock());
        Lines().push_back(text);
    }
};

inline std::string Hex(const Bytes& bytes)
{
    std::string text;
    char digits[3];
    for (uint8_t b : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", b);
        text += digits;
    }
    return text;
}

// SM4-CBC with PKCS#7 padding, by `openssl enc`.
inline Bytes OpensslSm4CbcEncrypt(const Bytes& key, const Bytes& iv, const Bytes& plain)
{
    char inPath[] = "/tmp/kmc-sm4-in-XXXXXX";
    char outPath[] = "/tmp/kmc-sm4-out-XXXXXX";
    const int inFd = mkstemp(inPath);
    const int outFd = mkstemp(outPath);
    Bytes out;
    if (inFd < 0 || outFd < 0) return out;
    close(outFd);
    const bool written = write(inFd, plain.data(), plain.size()) == static_cast<ssize_t>(plain.size());
    close(inFd);
    const std::string command = "openssl enc -sm4-cbc -K " + Hex(key) + " -iv " + Hex(iv) + " -in " + inPath +
                                " -out " + outPath;
    if (written && std::system(command.c_str()) == 0) {
        std::ifstream in(outPath, std::ios::binary);
        out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    unlink(inPath);
    unlink(outPath);
    return out;
}

using freshprocess::FreshProcessDone;
using freshprocess::OwnProgram;
using freshprocess::RunInFreshProcess;

inline std::string OwnDirectory()
{
    const std::string program = OwnProgram();
    return program.substr(0, program.find_last_of('/') + 1);
}

// The stand-in's test functions; it is the same loaded object the engine uses.
inline void* FakeKmcLibrary()
{
    static void* library = dlopen((OwnDirectory() + "libqxkmc.so").c_str(), RTLD_NOW);
    return library;
}
inline void FakeKmcSetKey(const Bytes& key, const Bytes& iv)
{
    auto set = reinterpret_cast<FakeKmcSetKeyFn>(dlsym(FakeKmcLibrary(), FAKE_KMC_SET_KEY));
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(key.size(), 16u);
    ASSERT_EQ(iv.size(), 16u);
    set(key.data(), iv.data());
}
inline FakeKmcRecord FakeKmcCalls()
{
    FakeKmcRecord record{};
    auto snapshot = reinterpret_cast<FakeKmcSnapshotFn>(dlsym(FakeKmcLibrary(), FAKE_KMC_SNAPSHOT));
    if (snapshot) snapshot(&record);
    return record;
}

// A temporary folder, removed with what was put into it.
class TempFolder {
public:
    TempFolder()
    {
        char pattern[] = "/tmp/kmc-dir-XXXXXX";
        if (mkdtemp(pattern)) m_path = pattern;
    }
    ~TempFolder()
    {
        for (const std::string& name : m_names) unlink((m_path + "/" + name).c_str());
        if (!m_path.empty()) rmdir(m_path.c_str());
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return m_path; }
    bool Link(const std::string& target, const std::string& name)
    {
        m_names.push_back(name);
        return symlink(target.c_str(), (m_path + "/" + name).c_str()) == 0;
    }

private:
    std::string m_path;
    std::vector<std::string> m_names;
};

}  // namespace protectiontest
