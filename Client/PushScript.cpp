#include "PushScript.h"

#include <json/json.h>

#include <memory>

namespace PushScript {

QString FromMessage(const std::string& message) {
    const size_t lastLineFeed = message.rfind('\n');
    // Read as UTF-8 first: bytes that are not become U+FFFD, as in every page text.
    const std::string text =
        QString::fromStdString(lastLineFeed == std::string::npos ? message : message.substr(0, lastLineFeed))
            .toStdString();
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["failIfExtra"] = true;  // "1);alert(2" is not one value
    builder["rejectDupKeys"] = false;
    Json::Value value;
    std::string errors;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors))
        return QString();
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    // JSON allows U+2028 and U+2029 raw inside strings; older script engines
    // end a line there.
    QString json = QString::fromStdString(Json::writeString(writer, value));
    json.replace(QChar(0x2028), "\\u2028").replace(QChar(0x2029), "\\u2029");
    return "try { if (window.util) { window.util.message.onMessage(PushMsg, " + json +
           "); } } catch (e) { console.log(e.message); }";
}

}  // namespace PushScript
