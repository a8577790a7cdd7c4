// The program's own two web windows for start-up: the sign-in dialog and the
// main window.
#pragma once

#include "WebWindows.h"

#include <memory>

class QMainFrame;

// The main window as start-up's main-window seam.
class MainFrameAdapter : public MainFrameWindow {
    Q_OBJECT
public:
    MainFrameAdapter(QLocalData* data, QRuntimeData* runtime);
    ~MainFrameAdapter() override;

    int LoadUrl(QString strUrl) override;
    void StopLoading() override;
    void InitWebDialogs() override;
    void SetApplication(SingleApplication* app) override;
    void ShowOnPrimaryScreen() override;
    QWidget* activationWindow() override;
    void setVisible(bool visible) override;
    QMainFrame& frame() { return *m_pFrame; }

private:
    std::unique_ptr<QMainFrame> m_pFrame;
};

class ProgramWindows : public WebWindowFactory {
public:
    MainFrameWindow* CreateMainFrame(QLocalData* data, QRuntimeData* runtime) override;
    LoginWindow* CreateLoginDialog(QLocalData* data, QRuntimeData* runtime) override;
};
