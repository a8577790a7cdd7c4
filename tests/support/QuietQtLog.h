#pragma once
// Qt's messages (qDebug, qWarning, qInfo and qCritical): each still built,
// then dropped by a handler installed before the target's first line. A
// fatal message still ends the process, as Qt ends it after any handler.
#include <QtGlobal>

namespace FuzzSupport {

inline void DropQtMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

inline const bool g_quietQtLog = (qInstallMessageHandler(&DropQtMessage), true);

} // namespace FuzzSupport
