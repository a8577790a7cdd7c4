// Installs a downloaded language pack: digest checked, members checked, the
// archive unpacked into the temporary folder, its regular files copied over
// the installed pack.
#pragma once

#include <QString>

namespace LanguagePackInstaller {

// The MD5 digest of a file, 32 lower-case hexadecimal digits; "" when the
// file does not open.
QString md5OfFile(const QString& path);

struct Result {
    bool installed = false;  // at least one file was copied
    QString why;             // why nothing was installed
};

// `archive` must match `expectedMd5` (the published "Value"); it is unpacked
// below `tempDir` and the files of `tempDir`/Language are copied into
// `languageDir`.
Result install(const QString& archive, const QString& expectedMd5, const QString& tempDir,
               const QString& languageDir);

}  // namespace LanguagePackInstaller
