/*
 * Brings a downloaded archive into the language folder in a fixed order: compare the digest, check
 * the archive's members, unpack with the external tar, copy the files. A step that fails returns
 * at once with its reason in `why`, and the language folder is not touched before tar has
 * succeeded.
 */
#include "LanguagePackInstaller.h"

#include "TarMemberCheck.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <openssl/evp.h>

#include <memory>

namespace LanguagePackInstaller {

QString md5OfFile(const QString& path) {
    QFile file(path);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!file.open(QIODevice::ReadOnly) || !ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1)
        return QString();
    char chunk[65536];
    qint64 got = 0;
    while ((got = file.read(chunk, sizeof chunk)) > 0)
        EVP_DigestUpdate(ctx.get(), chunk, size_t(got));
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // read gives -1 on an error, and the digest of the part read so far must not pass for the
    // file's.
    if (got < 0 || EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1)
        return QString();
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex());
}

Result install(const QString& archive, const QString& expectedMd5, const QString& tempDir,
               const QString& languageDir) {
    Result result;
    // The digest only catches a damaged download; trust rests on TLS.
    const QString digest = md5OfFile(archive);
    qDebug() << "language pack digest" << digest;
    // The empty test comes first because an unreadable file would otherwise match an empty
    // expectedMd5.
    if (digest.isEmpty() || digest != expectedMd5) {
        result.why = "the pack's digest does not match the published one";
        return result;
    }
    // Files left from an earlier unpacking would be copied as if they belonged to this pack.
    QDir(tempDir + "/Language").removeRecursively();
    // Has to come before tar, which writes members as it meets them.
    if (!TarMemberCheck::checkGzipFile(archive, &result.why))
        return result;
    QProcess tar;
    tar.start("tar", {"--no-same-owner", "--no-same-permissions", "-xzf", archive, "-C", tempDir});
    // -1 waits without a time limit, so the calling thread blocks until tar ends.
    if (!tar.waitForFinished(-1) || tar.exitStatus() != QProcess::NormalExit || tar.exitCode() != 0) {
        result.why = "tar could not unpack the pack: " + QString::fromLocal8Bit(tar.readAllStandardError());
        return result;
    }
    QDir().mkpath(languageDir);
    const QFileInfoList files =
        QDir(tempDir + "/Language").entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
    for (const QFileInfo& file : files) {
        if (!file.isFile() || file.isSymLink())
            continue;
        const QString target = languageDir + "/" + file.fileName();
        // QFile::copy refuses to overwrite an existing file, so the old one goes first.
        QFile::remove(target);
        if (QFile::copy(file.filePath(), target))
            result.installed = true;
    }
    if (!result.installed)
        result.why = "the pack holds no files under Language";
    return result;
}

}  // namespace LanguagePackInstaller
