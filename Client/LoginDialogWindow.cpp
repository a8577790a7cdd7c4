#include "LoginDialogWindow.h"

LoginDialogWindow::LoginDialogWindow(QLocalData* data, QRuntimeData* runtime) : m_dialog(data, runtime) {
    connect(&m_dialog, &QWebDialog::SgnLoadComplete, this, [this] { m_bLoadFinished = true; });
    connect(&m_dialog, &QWebDialog::SgnLoadError, this, [this] { m_bLoadSucceeded = false; });
    connect(&m_dialog, &QWebDialog::SgnCertificateRefused, this,
            [this](const QString&, const QString& why) { m_strCertificateError = why; });
    connect(&m_dialog, &QLoginDialog::SgnLoginComplete, this, &LoginWindow::SgnLoginComplete);
    connect(&m_dialog, &QLoginDialog::SgnLoginCanceled, this, &LoginWindow::SgnLoginCanceled);
}
