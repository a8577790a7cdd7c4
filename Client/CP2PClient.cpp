#include "CP2PClient.h"

#include <QMutexLocker>

CP2PClient::CP2PClient(QObject* parent) : QObject(parent) {
    m_checkTimer.setInterval(500);
    m_stateTimer.setInterval(120000);
}

void CP2PClient::Init(const QString&, int, const QString&) {}

bool CP2PClient::PortN(const QString& deviceId, int) {
    if (m_mapped.contains(deviceId))
        return false;
    if (!m_requested.contains(deviceId)) {
        QMutexLocker lock(&m_mutex);
        m_requested.insert(deviceId, 0);
        for (QTimer* timer : {&m_checkTimer, &m_stateTimer})
            if (!timer->isActive())
                timer->start();
    }
    return true;
}

int CP2PClient::AddPort(const QString&, int, int&) {
    return 0;
}
