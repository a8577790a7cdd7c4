#pragma once
// Real programs on either side of a mapped port: python's HTTP server and
// iperf3's server behind the device end, curl and iperf3 in front of the
// client end; files of random bytes and their SHA-256 from sha256sum.
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NATTraver/Socket.h"
#include "FreePort.h"
#include "SpawnedProcess.h"
#include "wait_for.h"

inline std::string shellOutput(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

inline std::string sha256Of(const std::string& path) { return shellOutput("sha256sum " + path + " | cut -c1-64"); }

// A port on 127.0.0.1 nobody listens on at the moment, for a server to
// listen on next.
inline unsigned short freeTcpPort() { return TestPorts::FreePort(); }

inline bool acceptsConnectionsOn(const char* ip, unsigned short port) {
    Velkor::NATTraver::Socket socket(Velkor::NATTraver::SOCKET_TYPE_TCP);
    return socket.connect(Velkor::NATTraver::Address(ip, port), 200) == 0;
}
inline bool acceptsConnections(unsigned short port) { return acceptsConnectionsOn("127.0.0.1", port); }

// A scratch folder with a file of `megabytes` random bytes, removed at the end.
struct ScratchFiles {
    explicit ScratchFiles(int megabytes) {
        char dir[] = "/tmp/strovin_tunnelXXXXXX";
        if (mkdtemp(dir) != nullptr)
            path = dir;
        made = !path.empty() && std::system(("head -c " + std::to_string(megabytes) + "M /dev/urandom > " + path +
                                             "/payload.bin").c_str()) == 0;
    }
    ~ScratchFiles() {
        if (!path.empty())
            std::system(("rm -rf " + path).c_str());
    }
    std::string file(const char* name) const { return path + "/" + name; }
    std::string path;
    bool made = false;
};

// A program listening on a free port of 127.0.0.1 until the object goes.
struct ListeningTool {
    ListeningTool(const std::string& scratch, const char* name,
                  const std::function<std::vector<std::string>(unsigned short)>& args)
        : port(freeTcpPort()) {
        process.reset(new MediaTools::SpawnedProcess(args(port), scratch + "/" + name + ".log"));
        ready = process->running() && waitFor([this] { return acceptsConnections(port); }, 10000);
    }
    unsigned short port;
    std::unique_ptr<MediaTools::SpawnedProcess> process;
    bool ready = false;
};

inline ListeningTool* httpServer(const ScratchFiles& files) {
    return new ListeningTool(files.path, "http", [&files](unsigned short port) {
        return std::vector<std::string>{"/usr/bin/python3", "-m", "http.server", "--bind", "127.0.0.1",
                                        std::to_string(port), "--directory", files.path};
    });
}

inline ListeningTool* iperfServer(const ScratchFiles& files) {
    return new ListeningTool(files.path, "iperf3", [](unsigned short port) {
        return std::vector<std::string>{"/usr/bin/iperf3", "-s", "-B", "127.0.0.1", "-p", std::to_string(port)};
    });
}

// curl through the mapped port into `out`; true when curl says it all arrived.
inline bool fetch(unsigned short port, const std::string& out, const std::string& extra = "") {
    return std::system(("curl -sf --max-time 120 " + extra + " -o " + out + " http://127.0.0.1:" +
                        std::to_string(port) + "/payload.bin")
                           .c_str()) == 0;
}
