// OpenSSL frees its locks and its random generator in an exit handler of its
// own, which it installs at its first initialisation. A process that exits
// while threads of ours still run (a server's reactor sending, a tunnel
// waiting) would have those threads use what the handler freed. The library
// therefore initialises OpenSSL before anything uses it, without that
// handler: what OpenSSL holds stays until the process is gone, and no thread
// that outlives main meets it freed. Nothing cleans it up earlier, since
// OpenSSL cannot be initialised again after its clean-up, and a caller may
// start and clean up this library more than once.
//
// The option counts only at OpenSSL's first initialisation. In a host that
// used OpenSSL before it loaded this library, OpenSSL's handler stays, and
// the host must clean up what it started of the library (its threads are
// joined there) before it exits; the library needs OpenSSL alive, so a host
// that calls OPENSSL_cleanup itself does so only after those clean-ups.
#include <openssl/crypto.h>

// Named for the linker: every program that links the base library takes this
// file in, though nothing calls it.
extern "C" {
__attribute__((visibility("hidden"), used)) int strovin_openssl_kept_past_exit = 0;
}

namespace {

__attribute__((constructor(101))) void KeepOpenSslPastExit()
{
    strovin_openssl_kept_past_exit = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
}

}  // namespace
