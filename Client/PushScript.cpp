#include "PushScript.h"

#include "Utils/OutsideJson.h"

#include <json/json.h>

namespace PushScript {

QString FromMessage(const std::string& message) {
    const size_t lastLineFeed = message.rfind('\n');
    // Read as UTF-8 first: bytes that are not become U+FFFD, as in every page text.
    const std::string text =
        QString::fromStdString(lastLineFeed == std::string::npos ? message : message.substr(0, lastLineFeed))
            .toStdString();
    Velkor::Utils::OutsideJsonOptions oneValue;
    oneValue.failIfExtra = true;  // "1);alert(2" is not one value
    Json::Value value;
    if (!Velkor::Utils::parseOutsideJson(text, value, oneValue))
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
