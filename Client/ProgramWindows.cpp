#include "ProgramWindows.h"

#include "LoginDialogWindow.h"
#include "QMainFrame.h"
#include "QWebBrowser/QWebBrowser.h"

MainFrameAdapter::MainFrameAdapter(QLocalData* data, QRuntimeData* runtime)
    : m_pFrame(std::make_unique<QMainFrame>(data, runtime)) {
    connect(m_pFrame.get(), &MainDialog::SgnLoadComplete, this, &MainFrameWindow::SgnLoadComplete);
    connect(m_pFrame.get(), &MainDialog::SgnLoadError, this, &MainFrameWindow::SgnLoadError);
    connect(m_pFrame.get(), &QMainFrame::SgnGetDevlistFinished, this, &MainFrameWindow::SgnGetDevlistFinished);
}

MainFrameAdapter::~MainFrameAdapter() = default;

int MainFrameAdapter::LoadUrl(QString strUrl) {
    return m_pFrame->LoadUrl(strUrl);
}

void MainFrameAdapter::StopLoading() {
    m_pFrame->GetWebView()->stop();
}

void MainFrameAdapter::InitWebDialogs() {
    m_pFrame->InitWebDialogs();
}

void MainFrameAdapter::SetApplication(SingleApplication* app) {
    m_pFrame->SetApplication(app);
}

void MainFrameAdapter::ShowOnPrimaryScreen() {
    m_pFrame->ShowOnPrimaryScreen();
}

QWidget* MainFrameAdapter::activationWindow() {
    return m_pFrame.get();
}

void MainFrameAdapter::setVisible(bool visible) {
    m_pFrame->setVisible(visible);
}

MainFrameWindow* ProgramWindows::CreateMainFrame(QLocalData* data, QRuntimeData* runtime) {
    return new MainFrameAdapter(data, runtime);
}

LoginWindow* ProgramWindows::CreateLoginDialog(QLocalData* data, QRuntimeData* runtime) {
    return new LoginDialogWindow(data, runtime);
}
