// Paths and values from the pages ("GetLocal", "SetLocal") walk the settings
// document: the first line is a path, the rest a JSON text stored there.
#include "QuietLog.h"
#include "QLocalData.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    const int newline = input.indexOf('\n');
    const QString path = QString::fromUtf8(newline < 0 ? input : input.left(newline));
    const QString json = newline < 0 ? QString() : QString::fromUtf8(input.mid(newline + 1));
    QLocalData settings;
    settings.SetValueFromJson("a/b[1]/c", "[1, {\"d\": \"text\"}]");
    settings.SetValueFromJson(path, json);
    settings.SetValue(path, Json::Value(1));
    settings.GetValue(path);
    settings.GetValue("a/b[1]/c");
    return 0;
}
