#include "EarlyMessages.h"

#include <QMutex>
#include <QString>
#include <QVector>
#include <QtGlobal>

namespace {

struct Held {
    QtMsgType type;
    QString text;
};

QMutex g_lock;
bool g_holding = false;
QVector<Held> g_held;
QtMessageHandler g_before = nullptr;

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        g_before(type, context, text);
        return;
    }
    QMutexLocker lock(&g_lock);
    g_held.push_back({type, text});
}

}  // namespace

namespace EarlyMessages {

void Hold() {
    QMutexLocker lock(&g_lock);
    if (g_holding)
        return;
    g_holding = true;
    g_before = qInstallMessageHandler(hold);
}

void Release() {
    QVector<Held> held;
    {
        QMutexLocker lock(&g_lock);
        if (!g_holding)
            return;
        qInstallMessageHandler(g_before);
        g_holding = false;
        held.swap(g_held);
    }
    for (const Held& message : held)
        g_before(message.type, QMessageLogContext(), message.text);
}

}  // namespace EarlyMessages
