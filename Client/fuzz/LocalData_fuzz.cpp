// The local settings file as the program reads it at start (a user or any
// program may have written it), and the stored-password text it holds,
// opened with the key beside it.
#include "QuietLog.h"
#include "FuzzScratch.h"
#include "PasswordVault.h"
#include "QLocalData.h"

#include <QFile>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    const QString keyFile = fuzzscratch::folder() + "/settings.key";
    // A key exists from the first input on, so sealed texts are opened.
    static const bool sealedOnce = !PasswordVault(keyFile).seal("secret").isEmpty();
    (void)sealedOnce;
    const QString file = fuzzscratch::folder() + "/LocalSetting.json";
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    out.write(input);
    out.close();
    QLocalData settings;
    settings.setKeyFile(keyFile);
    settings.Read(file);
    PasswordVault(keyFile).open(QString::fromUtf8(input));
    return 0;
}
