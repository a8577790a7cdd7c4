// The page commands on local files, shared by the main window's base command
// set and the web dialogs' set. Each takes the parameter text and gives the
// reply text (see CommandJson for the forms). Every path the page gives must
// lie inside `folders` once resolved (LocalFolders::Confine); any other path
// is refused with the command's failure reply and nothing is touched.
#pragma once

#include <QString>
#include <QStringList>

namespace LocalFileCommands {

// The plain files of "path" with suffix "ext" (case-sensitive); with
// `withPictures` each entry carries the base64 of its picture ("data").
QString GetLocalFileList(const QString& params, bool withPictures, const QStringList& folders);
QString RenameLocalFile(const QString& params, const QStringList& folders);
QString PathIsExist(const QString& params, const QStringList& folders);
// A folder that cannot be made falls back to `appDir` + "ext", which must lie
// inside `appDir`.
QString CreateDir(const QString& params, const QString& appDir, const QStringList& folders);
QString DeleteLocalFile(const QString& params, const QStringList& folders);
QString Base64Encode(const QString& params, const QStringList& folders);
// Plain text path in; the file's base64, or empty when it does not exist.
QString GetPicDataByPath(const QString& path, const QStringList& folders);

}  // namespace LocalFileCommands
