// A second device for the relay tests: our RTSP server over the fake media
// framework on the port given as the only argument, serving until it is
// signalled. It prints "ready" on its error output once it listens.
#include "FakeMedia.h"
#include "SourceServerStart.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s port\n", argv[0]);
        return 2;
    }
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);  // before any thread starts: all inherit it
    FakeMedia::Device device;
    Velkor::StreamApp::CRtspServiceLoader* loader = nullptr;
    const char* failed = "";
    if (SourceServer::StartServer(static_cast<unsigned short>(std::atoi(argv[1])), loader, failed) != 0) {
        std::fprintf(stderr, "start failed: %s\n", failed);
        return 1;
    }
    std::fprintf(stderr, "ready\n");
    int signal = 0;
    sigwait(&stop, &signal);
    loader->stop(true);
    // The process-wide objects are left to the exit: nothing else runs here.
    _exit(0);
}
