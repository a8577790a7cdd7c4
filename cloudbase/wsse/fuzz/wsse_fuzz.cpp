// Feeds arbitrary texts to the WSSE date reader and the token check: the
// input's lines are the created time, the nonce, the digest and the secret.
#include "QuietLog.h"
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "KQCommon/HttpWsse.h"

using Velkor::KQCommon::CHttpWsse;
using Velkor::KQCommon::HttpWsseInfo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream lines(text);
    HttpWsseInfo info;
    std::string secret;
    std::getline(lines, info.created);
    std::getline(lines, info.nonce);
    std::getline(lines, info.password);
    std::getline(lines, secret);
    CHttpWsse::isValidWsseDate(text);
    CHttpWsse::wsseDate2Timet(text);
    CHttpWsse::wsseDate2Timet(info.created);
    CHttpWsse wsse([] { return int64_t{1489054830}; });  // 2017-03-09T10:20:30Z
    wsse.setTimeOffset(info.created);
    wsse.checkWsse(info, secret);
    info.valid();
    return 0;
}
