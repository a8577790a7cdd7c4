// Reads arbitrary bytes as a MIKEY message, and as base64 text through a
// responder with a fixed pre-shared key.

#include "QuietStreamLog.h"
#include "Mikey/MikeyMessage.h"
#include "StreamRuv/Mikey.h"
#include "StreamRuv/PrintLog.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

using namespace Velkor::StreamRuv;

// Runs the same bytes through two independent paths: a direct parse whose message is serialised
// and dumped, and a responder that must authenticate the text before it creates a reply and
// generates a TEK.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (CPrintLog::instance()->setConsoleLog(false), true);
    (void)quiet;
    std::unique_ptr<CMikeyMessage> message(CMikeyMessage::parse(data, int(size)));
    if (message) {
        message->rawMessageData();
        message->DebugDump();
    }
    static const char key[] = "0123456789abcdef";
    CMikey responder;
    responder.setMikeyConfig(0, key, 16);
    // The copy supplies the terminating null behind c_str(), which the raw input need not have.
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (responder.responderAuthenticate(text.c_str(), int(text.size()))) {
        char out[1024];
        int length = sizeof(out);
        responder.responderCreateMessage(out, length);
        unsigned char tek[16];
        responder.generateTEK(0, tek, length);
    }
    return 0;
}
