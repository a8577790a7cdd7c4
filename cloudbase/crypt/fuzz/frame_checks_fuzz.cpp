// Frame check, extension walk, encryption-head read and key check over
// arbitrary bytes.
#include "QuietLog.h"
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "KQCommon/Crypter.h"
#include "KQCommon/FrameProtection.h"

// Feeds one input to the frame checks and then to encryption, ignoring the results, so what counts
// is that no call crashes or reads out of bounds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static initialiser silences standard output once per process, before the first check can
    // print.
    static bool quiet = std::freopen("/dev/null", "w", stdout) != nullptr;
    (void)quiet;
    std::vector<char> frame(data, data + size);  // exact-size copy: overreads are seen
    const int len = static_cast<int>(size);
    Velkor::KQCommon::CEncrypter crypter;
    crypter.checkOneFrame(frame.data(), len);
    int pos = 0, encryptLen = 0;
    crypter.getEncryptType(frame.data(), len, pos, encryptLen);
    crypter.checkEncryptKey(frame.data(), len, "fuzz key");
    Velkor::KQCommon::findExtHead(reinterpret_cast<unsigned char*>(frame.data()), len, 0x88);
    // encryptData needs 16 bytes beyond the input length, so even an empty input gets 16.
    std::vector<char> out(size + 16);
    int outLen = 0;
    crypter.encryptData(frame.data(), len, "fuzz key", 0, 16, out.data(), outLen);
    return 0;
}
