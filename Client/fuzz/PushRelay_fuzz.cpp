// A pushed message through the relay: cut at the last line feed, checked as
// one JSON value, written anew into the page script. The script must carry
// exactly the parsed value and never a raw line separator; the quoted page
// message of the same text must hold no raw line break either.
#include "QuietLog.h"
#include "PushScript.h"
#include "QWebBrowser/PageScript.h"

#include <json/json.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

bool parse(const std::string& text, Json::Value* out) {
    Json::CharReaderBuilder builder;
    builder["failIfExtra"] = true;
    std::string errors;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    return reader->parse(text.data(), text.data() + text.size(), out, &errors);
}

bool hasRawBreak(const QString& script) {
    return script.contains('\n') || script.contains('\r') || script.contains(QChar(0x2028)) ||
           script.contains(QChar(0x2029));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string message(reinterpret_cast<const char*>(data), size);
    const QString script = PushScript::FromMessage(message);
    if (!script.isEmpty()) {
        static const QString head = "try { if (window.util) { window.util.message.onMessage(PushMsg, ";
        static const QString tail = "); } } catch (e) { console.log(e.message); }";
        if (!script.startsWith(head) || !script.endsWith(tail) || hasRawBreak(script))
            std::abort();
        QString json = script.mid(head.size(), script.size() - head.size() - tail.size());
        json.replace("\\u2028", QChar(0x2028)).replace("\\u2029", QChar(0x2029));
        Json::Value written, original;
        const size_t cut = message.rfind('\n');
        if (!parse(json.toStdString(), &written) ||
            !parse(QString::fromStdString(cut == std::string::npos ? message : message.substr(0, cut)).toStdString(),
                   &original) ||
            !(written == original))
            std::abort();
    }
    const QString text = QString::fromUtf8(message.data(), int(message.size()));
    if (hasRawBreak(PageScript::message("PushMsg", text)))
        std::abort();
    return 0;
}
