// Helpers of the cloud SDK tests: the test PKI made once per build with
// openssl, python3 stand-ins started as child processes, a network namespace
// of the test's own, and the stand-ins' request logs.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace cloudtest {

std::string sourceDir();
std::string binaryDir();

// The test certificates (see make_test_pki.sh); `error` is set when openssl
// could not make them.
struct TestPki {
    std::string dir, error;
    std::string path(const std::string& name) const { return dir + "/" + name; }
};
const TestPki& testPki();

std::string readText(const std::string& path);
// Runs a shell command; its standard output, and the exit status in `status`.
std::string runCommand(const std::string& command, int* status = nullptr);

// A python3 stand-in from tests/support/cloud, started with the arguments;
// it runs until the object goes.
class PythonStandIn {
public:
    PythonStandIn(const std::string& script, const std::vector<std::string>& args);
    ~PythonStandIn();
    PythonStandIn(const PythonStandIn&) = delete;
    PythonStandIn& operator=(const PythonStandIn&) = delete;

    bool ready() const { return m_port > 0; }
    int port() const { return m_port; }
    const std::string& error() const { return m_error; }

private:
    int m_pid = -1;
    int m_lifeline = -1;  // write end of the stand-in's standard input
    int m_port = 0;
    std::string m_error;
};

// One logged request of a stand-in.
struct LoggedRequest {
    std::string method, path, head, body, wsse;
    int status = 0;
    double at = 0;  // the stand-in's clock (seconds) when it was logged, where it notes that
    // The raw header line of that name (case ignored), or "" when absent.
    std::string header(const std::string& name) const;
};
std::vector<LoggedRequest> readRequestLog(const std::string& path);

// Runs `work` on a thread inside a new network namespace with its loopback
// up; children started there (stand-ins) share it.
class OwnNetNamespace {
public:
    // False when the namespace could not be made; notPermitted() tells
    // whether the test should skip.
    bool run(const std::function<void()>& work);
    bool notPermitted() const { return m_notPermitted; }
    const std::string& error() const { return m_error; }

private:
    bool m_notPermitted = false;
    std::string m_error;
};

// A fresh folder under the build tree for one test's files. A test program
// linked with TempDirsRemovedOnPass.cpp removes them when all its tests pass.
std::string makeTempDir(const std::string& tag);

// The folders made so far, forgotten by the list.
std::vector<std::string> takeMadeTempDirs();

}  // namespace cloudtest

// Runs `body` in a network namespace of its own; skips only where
// namespaces may not be made.
#define CLOUD_IN_OWN_NAMESPACE(body)                                  \
    cloudtest::OwnNetNamespace space;                                 \
    const bool ran = space.run([&] { body });                         \
    if (!ran && space.notPermitted())                                 \
        GTEST_SKIP() << "no network namespace here: " << space.error(); \
    ASSERT_TRUE(ran) << space.error();
