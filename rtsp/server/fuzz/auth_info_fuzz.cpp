// A request as the session hands it to its authentication module before the
// challenge: every scheme (Basic, Digest, both) reads the request URL's
// channel from it, with the channel check on or off.
#include "QuietStreamLog.h"
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "StreamApp/AuthModule.h"
#include "StreamRuv/PrintLog.h"

using Velkor::StreamApp::CAuthModule;
using Velkor::StreamApp::IAuthModule;

namespace {
// Nearly every input is a bad request, and each is logged: the lines are
// still formatted (their arguments are under test) but not written out.
const int g_quiet = Velkor::StreamRuv::CPrintLog::instance()->setConsoleLog(false);
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    const int authType = data[0] % 3 + 1;
    const int accountType = (data[0] >> 2) & 1;
    const bool channelAuth = (data[0] & 8) == 0;
    // The session's request text is NUL-terminated; its length is what it read.
    const std::string request(reinterpret_cast<const char*>(data + 1), size - 1);
    IAuthModule* module = CAuthModule::create(authType, accountType);
    if (module == nullptr) {
        return 0;
    }
    module->setChannelAuth(channelAuth);
    module->parseAuthInfo(request.c_str(), int(strlen(request.c_str())));
    module->destroy();
    return 0;
}
