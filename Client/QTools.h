// What the page commands need of the machine: its hardware address, the
// updater program and the start-at-log-in entry.
#pragma once

#include <QObject>
#include <QString>

class QTools : public QObject {
    Q_OBJECT
public:
    QTools();

    QString GetMacAddress() const { return m_strMac; }
    QString GetAppDir() const { return m_strAppDir; }
    static bool IsDir(const QString& path);
    // Starts "update" from the program's own folder (never looked up on
    // PATH), detached, with `arg` as its only argument.
    static bool UpdateApp(const QString& arg);
    // Writes or removes the desktop's start-at-log-in entry
    // ($XDG_CONFIG_HOME/autostart/quentor.desktop).
    void SetAutoStart(bool enable);

private:
    QString m_strMac;
    QString m_strAppDir;
};
