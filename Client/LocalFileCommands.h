// The page commands on local files, shared by the main window's base command
// set and the web dialogs' set. Each takes the parameter text and gives the
// reply text (see CommandJson for the forms).
#pragma once

#include <QString>

namespace LocalFileCommands {

// The plain files of "path" with suffix "ext" (case-sensitive); with
// `withPictures` each entry carries the base64 of its picture ("data").
QString GetLocalFileList(const QString& params, bool withPictures);
QString RenameLocalFile(const QString& params);
QString PathIsExist(const QString& params);
QString CreateDir(const QString& params, const QString& appDir);
QString DeleteLocalFile(const QString& params);
QString Base64Encode(const QString& params);
// Plain text path in; the file's base64, or empty when it does not exist.
QString GetPicDataByPath(const QString& path);

}  // namespace LocalFileCommands
