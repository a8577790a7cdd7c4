// The worker's listing of a local folder: the files of one suffix in
// batches of five, each with its picture (or the picture beside a
// recording) in base64.
#include "MessageDealThread.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "PluginJson.h"
#include "CheckedJson.h"

namespace {

enum ListCode { kListed = 0, kMissingMember = 10001, kNoFolder = 10002, kNotJson = 10004, kNoFile = 10005 };
enum ListState { kFirst = 0, kFurther = 1, kLast = 2, kOnly = 3 };
constexpr int kBatch = 5;
// A larger picture is not read: its "data" stays empty.
constexpr qint64 kMaxPictureBytes = 8 * 1024 * 1024;

// Creation time where the file system keeps one, else the status change.
QDateTime CreationTime(const QFileInfo& file) {
    const QDateTime born = file.birthTime();
    return born.isValid() ? born : file.metadataChangeTime();
}

std::string PictureData(const QString& path) {
    QFile picture(path);
    if (!picture.exists() || picture.size() > kMaxPictureBytes || !picture.open(QIODevice::ReadOnly))
        return std::string();
    // The size a file reports is not a bound (a device file reports none).
    const QByteArray bytes = picture.read(kMaxPictureBytes + 1);
    return bytes.size() > kMaxPictureBytes ? std::string() : bytes.toBase64().toStdString();
}

Json::Value FileObject(const QFileInfo& file, const QString& ext) {
    const QDateTime created = CreationTime(file);
    const QString path = file.absoluteFilePath();
    QString picture = path;
    if (ext == "mp4")
        picture.replace(".mp4", ".jpg", Qt::CaseSensitive);
    Json::Value object(Json::objectValue);
    object["datetime"] = created.toString("yyyy-MM-dd").toStdString();
    object["nTimeStamp"] = Json::UInt64(std::max<qint64>(0, created.toSecsSinceEpoch()));
    object["path"] = std::string(path.toLocal8Bit().constData());
    object["data"] = PictureData(picture);
    return object;
}

}  // namespace

void MessageDealThread::SendFileList(const Json::Value& message) {
    emit SignalGetLocalFileListByPath(QString::fromLocal8Bit(pluginjson::Compact(message).c_str()));
}

void MessageDealThread::HandleGetLocalFileListByPath(QString params) {
    Json::Value request, answer(Json::objectValue);
    if (!pluginjson::Parse(params.toStdString(), &request)) {
        answer["code"] = kNotJson;
    } else if (!request.isObject() || !request.isMember("path") || !request.isMember("ext") ||
               !request["path"].isString() || !request["ext"].isString()) {
        answer["code"] = kMissingMember;
    } else {
        const QString path = QString::fromStdString(CheckedJson::TextOr(request["path"]));
        const QString ext = QString::fromStdString(CheckedJson::TextOr(request["ext"]));
        answer["code"] = kListed;
        answer["ext"] = CheckedJson::TextOr(request["ext"]);
        const QDir folder(path);
        if (!folder.exists()) {
            answer["code"] = kNoFolder;
        } else if (folder.entryList(QDir::Files).isEmpty()) {
            answer["code"] = kNoFile;
        } else {
            FindFile(answer, path, ext);
            return;
        }
    }
    SendFileList(answer);
}

void MessageDealThread::FindFile(const Json::Value& answer, const QString& path, const QString& ext) {
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::AllEntries | QDir::System, QDir::Name | QDir::IgnoreCase);
    Json::Value message = answer;
    bool sentBefore = false, ended = false;
    auto send = [&](bool last) {
        message["state"] = last ? (sentBefore ? kLast : kOnly) : (sentBefore ? kFurther : kFirst);
        SendFileList(message);
        sentBefore = true;
        ended = last;
        message = answer;
    };
    for (int i = 0; i < entries.size(); ++i) {
        const QFileInfo& entry = entries[i];
        if (entry.isDir())
            continue;
        if (entry.suffix() == ext)
            message["filelist"].append(FileObject(entry, ext));
        const bool lastEntry = i == entries.size() - 1;
        const int held = message.isMember("filelist") ? int(message["filelist"].size()) : 0;
        if (held == kBatch || (held > 0 && lastEntry))
            send(lastEntry);
    }
    if (!ended)
        send(true);
}
