/*
 * Turns text into a single flat name under one scratch folder, for a bare string or for the path
 * members of a JSON object.
 */
#include "FuzzScratch.h"

#include "CommandJson.h"
#include "ScratchFolder.h"

namespace fuzzscratch {

namespace {

QString flat(const QString& given) {
    // Separators go first, then dot pairs: "../a/b" becomes ".._a_b" and then "___a_b".
    return QString(given).replace('/', '_').replace("..", "__");
}

std::string flat(const Json::Value& value) {
    // A value that is not a string counts as empty text.
    return flat(QString::fromStdString(value.isString() ? value.asString() : std::string())).toStdString();
}

}  // namespace

const QString& folder() {
    static const QString dir = QString::fromStdString(testsupport::ScratchFolder::path());
    return dir;
}

QString inside(const QString& given) {
    return folder() + "/" + flat(given);
}

void pin(Json::Value& params) {
    if (!params.isObject())
        return;
    for (const char* member : {"path", "filename", "oldName", "newName"})
        if (params.isMember(member))
            params[member] = folder().toStdString() + "/" + flat(params[member]);
    if (params.isMember("ext"))
        params["ext"] = "/" + flat(params["ext"]);
}

}  // namespace fuzzscratch
