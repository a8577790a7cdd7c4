#include "SingleApplication.h"

#include "ClientPaths.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QWidget>

#include <cstdio>

SingleApplication::SingleApplication(int& argc, char** argv)
    : QApplication(argc, argv), m_strServerName(QFileInfo(applicationFilePath()).fileName()) {
    QLocalSocket socket;
    socket.connectToServer(serverPath(), QIODevice::ReadWrite);
    if (socket.waitForConnected(500)) {
        // The connection itself is the message.
        std::fprintf(stderr, "%s already running.\n", m_strServerName.toLocal8Bit().constData());
        m_bRunning = true;
        return;
    }
    m_pLocalServer = new QLocalServer(this);
    connect(m_pLocalServer, &QLocalServer::newConnection, this, &SingleApplication::_newLocalConnection);
    // Only the user may knock.
    m_pLocalServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_pLocalServer->listen(serverPath()) &&
        m_pLocalServer->serverError() == QAbstractSocket::AddressInUseError) {
        // Left behind by an instance that was killed.
        QLocalServer::removeServer(serverPath());
        m_pLocalServer->listen(serverPath());
    }
}

QString SingleApplication::serverPath() const {
    // The runtime folder is the user's own; in a shared folder such as /tmp
    // other users could remove or take the name.
    QString dir = ClientPaths::runtimeDir();
    if (dir.isEmpty())
        dir = ClientPaths::configDir();
    return dir + "/" + m_strServerName;
}

void SingleApplication::_newLocalConnection() {
    QLocalSocket* socket = m_pLocalServer->nextPendingConnection();
    if (socket == nullptr)
        return;
    socket->waitForReadyRead(1000);
    delete socket;
    if (m_pActivationWindow == nullptr)
        return;
    if (m_pActivationWindow->isMinimized())
        m_pActivationWindow->showNormal();
    m_pActivationWindow->activateWindow();
    m_pActivationWindow->show();
    m_pActivationWindow->raise();
}

bool EndApplication(SingleApplication* app) {
    const QString program = QCoreApplication::applicationFilePath();
    const bool restart = app->GetRestart();
    QCoreApplication::quit();
    delete app;
    return !restart || QProcess::startDetached(program, QStringList());
}
