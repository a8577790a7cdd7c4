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
QVector<Held>* g_held = nullptr;
QtMessageHandler g_before = nullptr;

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        g_before(type, context, text);
        return;
    }
    QMutexLocker lock(&g_lock);
    g_held->push_back({type, text});
}

}  // namespace

namespace EarlyMessages {

void Hold() {
    QMutexLocker lock(&g_lock);
    if (g_held != nullptr)
        return;
    g_held = new QVector<Held>;
    g_before = qInstallMessageHandler(hold);
}

void Release() {
    QVector<Held> held;
    {
        QMutexLocker lock(&g_lock);
        if (g_held == nullptr)
            return;
        qInstallMessageHandler(g_before);
        held.swap(*g_held);
        delete g_held;
        g_held = nullptr;
    }
    for (const Held& message : held)
        g_before(message.type, QMessageLogContext(), message.text);
}

}  // namespace EarlyMessages
