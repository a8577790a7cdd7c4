// Built with ThreadSanitizer: two threads take the talk and the download
// facade at the same moment, each its first use in the process. Both must
// get the one instance, and the sanitizer must see no race on the way to it
// (it ends the run with its own exit status when it does).
#include "KQSDK/KQSDK_AudioTalk.h"
#include "KQSDK/KQSDK_Download.h"

#include <atomic>
#include <cstdio>
#include <thread>

namespace {

template <class Facade>
bool takenOnceByTwo() {
    std::atomic<int> ready{0};
    Facade* seen[2] = {nullptr, nullptr};
    auto take = [&](int which) {
        ready.fetch_add(1);
        while (ready.load() < 2) {
        }
        seen[which] = Facade::getInstance();
    };
    std::thread first(take, 0), second(take, 1);
    first.join();
    second.join();
    return seen[0] != nullptr && seen[0] == seen[1] && seen[0] == Facade::getInstance();
}

}  // namespace

int main() {
    const bool talk = takenOnceByTwo<KQSDK_AudioTalk>();
    const bool download = takenOnceByTwo<KQSDK_Download>();
    std::printf("KQSDK_AudioTalk: %s\nKQSDK_Download: %s\n", talk ? "one instance" : "FAILED",
                download ? "one instance" : "FAILED");
    return talk && download ? 0 : 1;
}
