// The program's application object: one running instance per user, kept by
// a local socket in the user's runtime folder (or another folder of the
// user's where that is not set or cannot be used). A second start knocks, brings
// the first one's window to the front and ends.
#pragma once

#include <QApplication>
#include <QString>

class QLocalServer;
class QWidget;

class SingleApplication : public QApplication {
    Q_OBJECT
public:
    SingleApplication(int& argc, char** argv);
    ~SingleApplication() override;

    bool IsRunning() const { return m_bRunning; }
    void SetActivationWindow(QWidget* w) { m_pActivationWindow = w; }
    void SetRestart(bool b) { m_bRestart = b; }
    bool GetRestart() const { return m_bRestart; }

    // The socket's full path.
    QString serverPath() const;

private slots:
    void _newLocalConnection();

private:
    QWidget* m_pActivationWindow = nullptr;
    bool m_bRunning = false;
    bool m_bRestart = false;
    QLocalServer* m_pLocalServer = nullptr;
    QString m_strServerName;
    QString m_strServerFolder;
};

// The end of the program: deletes the application (closing its socket) and,
// when a restart was asked for, starts the program file again, detached,
// without arguments and with no descriptor of this one but the standard
// three. False when that start failed.
bool EndApplication(SingleApplication* app);
