#include "RecordingName.h"

#include <QDateTime>

namespace RecordingName {

QString Final(const QString& path, qint64 now) {
    const QDateTime start =
        QDateTime::fromString(path.mid(path.lastIndexOf('_') + 1, 14), "yyyyMMddhhmmss");
    const qint32 seconds = start.isValid() ? qint32(now - start.toSecsSinceEpoch()) : 0;
    const QString suffix = (seconds <= 9 ? QString("_0%1Second_L") : QString("_%1Second_L")).arg(seconds);
    QString name = path;
    name.remove("isRecording_");
    name.replace("_00_L", suffix);
    return name;
}

}  // namespace RecordingName
