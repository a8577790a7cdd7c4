#include "EarlyMessages.h"

#include <QMutex>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <cstdio>
#include <functional>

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
    QMutexLocker lock(&g_lock);
    if (type == QtFatalMsg) {
        // The held ones first: they often name the cause the fatal one does not.
        for (const Held& message : g_held)
            g_before(message.type, QMessageLogContext(), message.text);
        g_held.clear();
        g_before(type, context, text);
        return;
    }
    // A message that waited here while the held ones were let go comes
    // after them, to where they went.
    if (g_holding)
        g_held.push_back({type, text});
    else
        g_before(type, context, text);
}

// Ends holding; the held messages go to `write`, before any that waits.
void release(const std::function<void(const Held&)>& write) {
    QMutexLocker lock(&g_lock);
    if (!g_holding)
        return;
    qInstallMessageHandler(g_before);
    g_holding = false;
    for (const Held& message : g_held)
        write(message);
    g_held.clear();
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
    release([](const Held& message) { g_before(message.type, QMessageLogContext(), message.text); });
}

void ReleaseInto(const std::string& file) {
    FILE* log = std::fopen(file.c_str(), "ae");
    if (log == nullptr) {
        Release();
        return;
    }
    release([log](const Held& message) {
        const QString line = qFormatLogMessage(message.type, QMessageLogContext(), message.text);
        std::fprintf(log, "%s\n", line.toLocal8Bit().constData());
    });
    std::fclose(log);
}

}  // namespace EarlyMessages
