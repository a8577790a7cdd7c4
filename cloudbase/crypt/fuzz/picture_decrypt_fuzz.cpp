// Picture decryption over arbitrary bytes: the output room depends on the
// input's length, so both sides of the capacity check are reached.
#include "QuietLog.h"
#include <cstddef>
#include <cstdint>
#include <vector>

#include "KQCommon/MobileLog.h"
#include "KQCommon/PicDecrypter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (setMobileLogLevel(0, ""), true);
    (void)quiet;
    std::vector<char> frame(data, data + size);
    std::vector<char> out(size + 16 - (size & 1));
    int outLen = static_cast<int>(out.size());
    Velkor::KQCommon::CPicDecrypter::instance()->decryptData(frame.empty() ? nullptr : frame.data(),
                                                             static_cast<int>(size), "k", out.data(), outLen);
    return 0;
}
