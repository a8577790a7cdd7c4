#pragma once
// "/Config.xml" of the grid and the payload of a device-tree drop: the two
// inputs from outside that the grid parses.
#include <QByteArray>
#include <QString>

namespace VWG {

// The one place the grid's configuration file is found: "/Config.xml" under
// the working directory unless the program points it elsewhere.
QString SmartWndConfigPath();
void SetSmartWndConfigPath(const QString& path);

// The text of the first element named key under the root `SmartWnd`.
// 0 and the text when found; -1 for a missing or unreadable file, a parse
// error, a missing root or a missing element.
int ReadSmartWndConfig(const QString& path, const QString& key, QString* value);
// Sets that element's text and saves the file indented with tabs; -1 (and
// nothing written) when it cannot be loaded or has no such element.
int WriteSmartWndConfig(const QString& path, const QString& key, const QString& value);

// A tree drop carries two decimal numbers separated by a comma; false for any
// other shape (one part, three parts, a part that is not a number in int range).
bool SplitDropPayload(const QByteArray& payload, int* first, int* second);

}  // namespace VWG
