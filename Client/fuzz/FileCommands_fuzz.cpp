// The page's file commands with outside parameter texts. Every path member
// is pinned inside a scratch folder first: the commands rename and delete
// what they are given, and the fuzzer must not reach the machine's files.
#include "CommandJson.h"
#include "LocalFileCommands.h"

#include <QDir>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const QString& scratch() {
    static const QString dir = [] {
        QString path = QDir::tempPath() + "/quentor-fuzz-XXXXXX";
        QByteArray name = path.toLocal8Bit();
        return QString::fromLocal8Bit(mkdtemp(name.data()));
    }();
    return dir;
}

std::string flat(const Json::Value& value) {
    const std::string given = value.isString() ? value.asString() : std::string();
    return QString::fromStdString(given).replace('/', '_').replace("..", "__").toStdString();
}

void pin(Json::Value& params) {
    if (!params.isObject())
        return;
    for (const char* name : {"path", "filename", "oldName", "newName"})
        if (params.isMember(name))
            params[name] = scratch().toStdString() + "/" + flat(params[name]);
    if (params.isMember("ext"))  // also the fallback folder of CreateDir
        params["ext"] = "/" + flat(params["ext"]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const int which = data[0] % 6;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), int(size - 1));
    Json::Value params;
    const bool parsed = CommandJson::parse(text, &params);
    if (parsed)
        pin(params);
    // Parameters that do not parse reach the commands as they are (they only
    // answer with a code); anything that parses is pinned.
    const QString pinned = parsed ? CommandJson::compact(params) : text;
    switch (which) {
    case 0: LocalFileCommands::GetLocalFileList(pinned, true); break;
    case 1: LocalFileCommands::RenameLocalFile(pinned); break;
    case 2: LocalFileCommands::PathIsExist(pinned); break;
    case 3: LocalFileCommands::CreateDir(pinned, scratch()); break;
    case 4: LocalFileCommands::DeleteLocalFile(pinned); break;
    default: LocalFileCommands::Base64Encode(pinned); break;
    }
    CommandJson::integer(params, "x1");
    CommandJson::flag(params, "autoLogin");
    return 0;
}
