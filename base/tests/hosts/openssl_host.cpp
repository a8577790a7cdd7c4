// A host of the base library. With the argument "first" it initialises
// OpenSSL before the library does (in a constructor that runs before the
// library's), as a host that used OpenSSL before it loaded the library;
// without it, the host's own use of OpenSSL comes after the library's.
// A thread of ours digests with OpenSSL until the host cleans it up (joins
// it) and returns from main; OpenSSL's own clean-up, when it runs at exit,
// says so on standard error.
#include "Utils/Md5.h"

#include <openssl/crypto.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

bool g_first = false;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wprio-ctor-dtor"
// Before the library's own initialisation (priority 101).
__attribute__((constructor(100))) void HostFirst(int argc, char** argv)
{
    g_first = argc > 1 && std::strcmp(argv[1], "first") == 0;
    if (g_first)
        OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG, nullptr);
}
#pragma GCC diagnostic pop

void SayCleanup() { std::fputs("openssl cleanup ran\n", stderr); }

} // namespace

int main()
{
    // Without "first" the host uses OpenSSL only after the library set it up.
    if (!g_first)
        OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG, nullptr);
    OPENSSL_atexit(&SayCleanup);
    std::atomic<bool> stop{false};
    std::atomic<int> digests{0};
    std::thread ours([&stop, &digests] {
        const unsigned char text[] = "digest me";
        unsigned char digest[16];
        while (!stop.load()) {
            Velkor::Utils::CMd5 md5;
            md5.init();
            md5.update(text, sizeof text);
            md5.final(digest);
            ++digests;
        }
    });
    while (digests.load() < 100)
        std::this_thread::yield();
    // The library's clean-up: its threads are joined before the host exits.
    stop.store(true);
    ours.join();
    std::fputs(g_first ? "joined, openssl initialised by the host\n" : "joined\n", stderr);
    return 0;
}
