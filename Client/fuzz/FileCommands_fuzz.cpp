// The page's file commands with outside parameter texts, every path member
// pinned inside a scratch folder first.
#include "QuietLog.h"
#include "QuietQtLog.h"
#include "CommandJson.h"
#include "FuzzScratch.h"
#include "LocalFileCommands.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const int which = data[0] % 6;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), int(size - 1));
    Json::Value params;
    const bool parsed = CommandJson::parse(text, &params);
    if (parsed)
        fuzzscratch::pin(params);
    // Parameters that do not parse reach the commands as they are (they only
    // answer with a code); anything that parses is pinned.
    const QString pinned = parsed ? CommandJson::compact(params) : text;
    const QStringList folders{fuzzscratch::folder()};
    switch (which) {
    case 0: LocalFileCommands::GetLocalFileList(pinned, true, folders); break;
    case 1: LocalFileCommands::RenameLocalFile(pinned, folders); break;
    case 2: LocalFileCommands::PathIsExist(pinned, folders); break;
    case 3: LocalFileCommands::CreateDir(pinned, fuzzscratch::folder(), folders); break;
    case 4: LocalFileCommands::DeleteLocalFile(pinned, folders); break;
    default: LocalFileCommands::Base64Encode(pinned, folders); break;
    }
    CommandJson::integer(params, "x1");
    CommandJson::flag(params, "autoLogin");
    return 0;
}
