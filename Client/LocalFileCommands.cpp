/*
 * Answers the local file commands. A command typically reads its JSON parameters, passes the paths
 * in them through LocalFolders::Confine with the folders it may use, treats an empty result as a
 * refusal, and only then touches the disk. Replies are built by CommandJson::code, with 0 for
 * success; GetPicDataByPath instead takes a plain path and returns bare Base64 text. The functions
 * share no state.
 */
#include "LocalFileCommands.h"

#include "CommandJson.h"
#include "LocalFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace LocalFileCommands {

namespace {

// The parameters as JSON with the required members; else the error reply.
bool read(const QString& params, std::initializer_list<const char*> required, Json::Value* out, QString* error) {
    // Text that is not a JSON object gives 10004, a missing member 10001. `error` is written only
    // when the result is false.
    if (!CommandJson::parse(params, out) || !out->isObject()) {
        *error = CommandJson::code(10004);
        return false;
    }
    for (const char* name : required)
        if (!CommandJson::has(*out, name)) {
            *error = CommandJson::code(10001);
            return false;
        }
    return true;
}

// The existing file named by "filename" (resolved); else the error reply, with
// `outside` for a path outside the folders.
bool existingFile(const QString& params, const QStringList& folders, int outside, QString* name, QString* error) {
    Json::Value p;
    if (!read(params, {"filename"}, &p, error))
        return false;
    const QString given = CommandJson::text(p, "filename");
    *name = LocalFolders::Confine(given, folders);
    // An empty result for a non-empty name means the path was refused, while an empty name falls
    // through to 10002. DeleteLocalFile passes -1 for `outside`, Base64Encode 10002.
    if (name->isEmpty() && !given.isEmpty()) {
        *error = CommandJson::code(outside);
        return false;
    }
    if (name->isEmpty() || !QFileInfo::exists(*name)) {
        *error = CommandJson::code(10002);
        return false;
    }
    return true;
}

QString listText(const QString& given, const QString& ext, bool withPictures, const QStringList& folders) {
    const QString folder = LocalFolders::Confine(given, folders);
    QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return CommandJson::code(10002);
    const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    if (files.isEmpty())
        return CommandJson::code(10005);
    // Stays JSON null when the folder has files but none with the wanted suffix; 10005 is for a
    // folder without files.
    Json::Value list(Json::nullValue);
    for (const QFileInfo& file : files) {
        // The suffix is what follows the last dot, compared with case: "a.tar.gz" matches "gz",
        // and "a.MP4" does not match "mp4".
        if (file.suffix() != ext)
            continue;
        Json::Value entry;
        // Some file systems record no birth time; the time of the last metadata change then stands
        // in.
        const QDateTime created = file.birthTime().isValid() ? file.birthTime() : file.metadataChangeTime();
        entry["datetime"] = created.toLocalTime().toString("yyyy-MM-dd").toLocal8Bit().toStdString();
        entry["nTimeStamp"] = Json::UInt64(created.toSecsSinceEpoch());
        entry["path"] = file.absoluteFilePath().toLocal8Bit().toStdString();
        if (withPictures) {
            // A video is shown by the picture beside it, "/v/a.mp4" by "/v/a.jpg"; a file of
            // another type is its own picture.
            QString picture = file.absoluteFilePath();
            if (ext == "mp4")
                picture.replace(".mp4", ".jpg");
            // A listed name may be a link to a file elsewhere.
            QFile data(LocalFolders::Confine(picture, folders));
            // A missing or refused picture only leaves "data" out; the file is still listed.
            if (data.open(QIODevice::ReadOnly))
                entry["data"] = data.readAll().toBase64().toStdString();
        }
        list.append(entry);
    }
    return CommandJson::compact(list);
}

}  // namespace

QString GetLocalFileList(const QString& params, bool withPictures, const QStringList& folders) {
    Json::Value p;
    QString error;
    if (!read(params, {"path", "ext"}, &p, &error))
        return error;
    Json::Value extra;
    // The list travels as JSON text inside a string member. Codes 10002 and 10005 from listText
    // land there as well, under an outer code of 0, so the caller has to look inside "filelist".
    extra["filelist"] =
        listText(CommandJson::text(p, "path"), CommandJson::text(p, "ext"), withPictures, folders).toStdString();
    return CommandJson::code(0, extra);
}

QString RenameLocalFile(const QString& params, const QStringList& folders) {
    Json::Value p;
    QString error;
    if (!read(params, {"oldName", "newName"}, &p, &error))
        return error;
    const QString given = CommandJson::text(p, "oldName");
    const QString from = LocalFolders::Confine(given, folders);
    // 10003 stands for a refused path or a failed rename, 10002 for a source that is not there.
    if (from.isEmpty() && !given.isEmpty())
        return CommandJson::code(10003);
    if (from.isEmpty() || !QFileInfo::exists(from))
        return CommandJson::code(10002);
    const QString to = LocalFolders::Confine(CommandJson::text(p, "newName"), folders);
    // QFile::rename does not overwrite, so an existing file under the new name also gives 10003.
    return CommandJson::code(!to.isEmpty() && QFile::rename(from, to) ? 0 : 10003);
}

QString PathIsExist(const QString& params, const QStringList& folders) {
    Json::Value p;
    QString error;
    if (!read(params, {"path"}, &p, &error))
        return error;
    const QString path = LocalFolders::Confine(CommandJson::text(p, "path"), folders);
    // A path outside the folders gets the same answer as one that does not exist.
    return CommandJson::code(!path.isEmpty() && QFileInfo::exists(path) ? 0 : 10002);
}

QString CreateDir(const QString& params, const QString& appDir, const QStringList& folders) {
    Json::Value p;
    QString error;
    if (!read(params, {"path", "ext"}, &p, &error))
        return error;
    const QString path = CommandJson::text(p, "path");
    Json::Value extra;
    extra["path"] = path.toStdString();
    const QString confined = LocalFolders::Confine(path, folders);
    // A refused path ends here; the fallback below is tried only when an allowed folder could not
    // be made.
    if (confined.isEmpty())
        return CommandJson::code(10006, extra);
    if (QDir().mkpath(confined))
        return CommandJson::code(0, extra);
    // The two texts are joined without a separator, so "ext" has to bring its own: "/opt/app" and
    // "/pic" give "/opt/app/pic". The result is confined to appDir alone, not to `folders`.
    const QString fallback = LocalFolders::Confine(appDir + CommandJson::text(p, "ext"), {appDir});
    if (!fallback.isEmpty() && (QFileInfo(fallback).isDir() || QDir().mkpath(fallback))) {
        // Replaces the requested path in the reply, so the caller learns which folder it really
        // got.
        extra["path"] = fallback.toStdString();
        return CommandJson::code(0, extra);
    }
    return CommandJson::code(10006, extra);
}

QString DeleteLocalFile(const QString& params, const QStringList& folders) {
    QString name, error;
    if (!existingFile(params, folders, -1, &name, &error))
        return error;
    if (QFile::remove(name))
        return CommandJson::code(0);
    // One more try after the file's permissions are replaced by owner write; if that fails too,
    // the reply is -1.
    QFile::setPermissions(name, QFile::WriteOwner);
    return CommandJson::code(QFile::remove(name) ? 0 : -1);
}

QString Base64Encode(const QString& params, const QStringList& folders) {
    QString name, error;
    return existingFile(params, folders, 10002, &name, &error) ? QString("null\n") : error;
}

// Every failure gives an empty text, and so does an empty file, so the caller cannot tell them
// apart.
QString GetPicDataByPath(const QString& given, const QStringList& folders) {
    const QString path = LocalFolders::Confine(given, folders);
    QFile file(path);
    if (path.isEmpty() || !file.exists())
        return QString();
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll().toBase64());
}

}  // namespace LocalFileCommands
