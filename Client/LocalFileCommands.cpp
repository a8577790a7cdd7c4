#include "LocalFileCommands.h"

#include "CommandJson.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace LocalFileCommands {

namespace {

// The parameters as JSON with the required members; else the error reply.
bool read(const QString& params, std::initializer_list<const char*> required, Json::Value* out, QString* error) {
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

// The existing file named by "filename"; else the error reply.
bool existingFile(const QString& params, QString* name, QString* error) {
    Json::Value p;
    if (!read(params, {"filename"}, &p, error))
        return false;
    *name = CommandJson::text(p, "filename");
    if (name->isEmpty() || !QFileInfo::exists(*name)) {
        *error = CommandJson::code(10002);
        return false;
    }
    return true;
}

QString listText(const QString& folder, const QString& ext, bool withPictures) {
    QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return CommandJson::code(10002);
    const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    if (files.isEmpty())
        return CommandJson::code(10005);
    Json::Value list(Json::nullValue);
    for (const QFileInfo& file : files) {
        if (file.suffix() != ext)
            continue;
        Json::Value entry;
        const QDateTime created = file.birthTime().isValid() ? file.birthTime() : file.metadataChangeTime();
        entry["datetime"] = created.toLocalTime().toString("yyyy-MM-dd").toLocal8Bit().toStdString();
        entry["nTimeStamp"] = Json::UInt64(created.toSecsSinceEpoch());
        entry["path"] = file.absoluteFilePath().toLocal8Bit().toStdString();
        if (withPictures) {
            QString picture = file.absoluteFilePath();
            if (ext == "mp4")
                picture.replace(".mp4", ".jpg");
            QFile data(picture);
            if (data.open(QIODevice::ReadOnly))
                entry["data"] = data.readAll().toBase64().toStdString();
        }
        list.append(entry);
    }
    return CommandJson::compact(list);
}

}  // namespace

QString GetLocalFileList(const QString& params, bool withPictures) {
    Json::Value p;
    QString error;
    if (!read(params, {"path", "ext"}, &p, &error))
        return error;
    Json::Value extra;
    extra["filelist"] =
        listText(CommandJson::text(p, "path"), CommandJson::text(p, "ext"), withPictures).toStdString();
    return CommandJson::code(0, extra);
}

QString RenameLocalFile(const QString& params) {
    Json::Value p;
    QString error;
    if (!read(params, {"oldName", "newName"}, &p, &error))
        return error;
    const QString from = CommandJson::text(p, "oldName");
    if (from.isEmpty() || !QFileInfo::exists(from))
        return CommandJson::code(10002);
    return CommandJson::code(QFile::rename(from, CommandJson::text(p, "newName")) ? 0 : 10003);
}

QString PathIsExist(const QString& params) {
    Json::Value p;
    QString error;
    if (!read(params, {"path"}, &p, &error))
        return error;
    const QString path = CommandJson::text(p, "path");
    return CommandJson::code(!path.isEmpty() && QFileInfo::exists(path) ? 0 : 10002);
}

QString CreateDir(const QString& params, const QString& appDir) {
    Json::Value p;
    QString error;
    if (!read(params, {"path", "ext"}, &p, &error))
        return error;
    const QString path = CommandJson::text(p, "path");
    Json::Value extra;
    extra["path"] = path.toStdString();
    if (path.isEmpty())
        return CommandJson::code(10006, extra);
    if (QDir().mkpath(path))
        return CommandJson::code(0, extra);
    const QString fallback = appDir + CommandJson::text(p, "ext");
    if (QFileInfo(fallback).isDir() || QDir().mkpath(fallback)) {
        extra["path"] = fallback.toStdString();
        return CommandJson::code(0, extra);
    }
    return CommandJson::code(10006, extra);
}

QString DeleteLocalFile(const QString& params) {
    QString name, error;
    if (!existingFile(params, &name, &error))
        return error;
    if (QFile::remove(name))
        return CommandJson::code(0);
    QFile::setPermissions(name, QFile::WriteOwner);
    return CommandJson::code(QFile::remove(name) ? 0 : -1);
}

QString Base64Encode(const QString& params) {
    QString name, error;
    return existingFile(params, &name, &error) ? QString("null\n") : error;
}

QString GetPicDataByPath(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.exists())
        return QString();
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll().toBase64());
}

}  // namespace LocalFileCommands
