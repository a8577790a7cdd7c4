// The sign-in dialog as start-up's login window: showing, hiding and the
// load flags go to the dialog, its sign-in signals come back.
#pragma once

#include "QLoginDlg.h"
#include "WebWindows.h"

class LoginDialogWindow : public LoginWindow {
    Q_OBJECT
public:
    LoginDialogWindow(QLocalData* data, QRuntimeData* runtime);

    int LoadUrl(QString strUrl) override { return m_dialog.LoadUrl(strUrl); }
    void RunJavaScript(QString strJS, bool mainFrame) override { m_dialog.RunJavaScript(strJS, mainFrame); }
    QWidget* activationWindow() override { return &m_dialog; }
    void setVisible(bool visible) override { m_dialog.setVisible(visible); }
    QLoginDialog& dialog() { return m_dialog; }

private:
    QLoginDialog m_dialog;
};
