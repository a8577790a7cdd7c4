// The page's P2P port-mapping client. Device connections go through the
// video plug-in's login component, so this client maps no ports and talks to
// no server: it accepts the page's calls and answers them in a fixed way.
#pragma once

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>

class CP2PClient : public QObject {
    Q_OBJECT
public:
    explicit CP2PClient(QObject* parent = nullptr);

    void Init(const QString& serverAddress, int serverPort, const QString& passwordKey);
    // False for a mapped device; otherwise enters the device once and true.
    bool PortN(const QString& deviceId, int targetPort);
    // Always 0; the local port stays as it is.
    int AddPort(const QString& deviceId, int targetPort, int& localPort);

    int RequestedCount() const { return m_requested.size(); }
    bool TimersRunning() const { return m_checkTimer.isActive() && m_stateTimer.isActive(); }

private slots:
    void OnP2PPortCheckTimeout() {}
    void OnP2PPortStateTimeout() {}

private:
    QTimer m_checkTimer;
    QTimer m_stateTimer;
    QMap<QString, int> m_requested;
    QMap<QString, int> m_mapped;  // nothing maps a port in this client
    QMutex m_mutex;
};
