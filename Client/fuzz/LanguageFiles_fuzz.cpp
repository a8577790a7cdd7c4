// The language update's files: the downloaded Version.ini and the pack's
// Settings.ini, read into the version record and the language table.
#include "QuietLog.h"
#include "FuzzScratch.h"
#include "MultiLanguageConfig.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return out.write(bytes) == bytes.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    const QString folder = fuzzscratch::folder() + "/Language";
    static const bool made = QDir().mkpath(folder);
    (void)made;
    if (!writeFile(folder + "/Settings.ini", input) || !writeFile(folder + "/Version.ini", input))
        return 0;
    MultiLanguageConfig table(folder);
    VersionUpdateConfig version(folder + "/Version.ini");
    return 0;
}
