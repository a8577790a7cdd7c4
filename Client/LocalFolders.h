// The folders a page may name. The bridge answers any script on the cloud's
// pages, so every path a page gives is resolved (made absolute, "." and ".."
// applied, symbolic links followed) and must then lie inside the folders the
// program itself uses; anything else is refused by the command.
#pragma once

#include <QString>
#include <QStringList>

class QLocalData;

namespace LocalFolders {

// Where downloads may land: the picture and record folders of the settings
// (absolute texts only) and the user's download folder.
QStringList DownloadFolders(QLocalData* settings);
// What the file commands may touch: those and the program's data folder.
QStringList PageFolders(QLocalData* settings);

// `path` resolved; empty for a relative path (a "~" is no home here) or when a
// dangling symbolic link lies on the way.
QString Resolve(const QString& path);
// `path` resolved when it is one of `folders` (resolved) or lies below one;
// empty otherwise.
QString Confine(const QString& path, const QStringList& folders);

}  // namespace LocalFolders
