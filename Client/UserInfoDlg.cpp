/*
 * Sizes the account pop-up, calls the page's windowLoad once loading completes, and answers the
 * commands the page sends through OnQuery. Its own commands resize or hide the dialog, and
 * everything else goes to QWebDialog.
 */
#include "UserInfoDlg.h"

#include "MainFrameSeam.h"

UserInfoDlg::UserInfoDlg(QLocalData* pData, QRuntimeData* pRuntimeData, QWidget* parent)
    : QWebDialog(pData, pRuntimeData, parent) {
    setFixedSize(255, 257);
    connect(this, &QWebDialog::SgnLoadComplete, this, &UserInfoDlg::OnLoadComplete);
}

void UserInfoDlg::OnLoadComplete() {
    RunJavaScript("windowLoad('')", false);
}

void UserInfoDlg::OnQuery(const QString& strName, const QString& strParams, QString& strRet) {
    // The commands act on the Qt parent, the main window.
    MainFrameSeam* main = dynamic_cast<MainFrameSeam*>(parentWidget());
    if (strName == "AccountResizeModify") {
        setFixedSize(255, 372);
    } else if (strName == "AccountResizeBack") {
        setFixedSize(255, 257);
    } else if (strName == "layout" || strName == "showEditPwd") {
        // A parent that is not a MainFrameSeam gets no message, but the pop-up still hides.
        if (main != nullptr) {
            main->ClearCloseQuery();
            main->PushMsg("Layout", "");
        }
        hide();
    } else if (strName == "CloseUser") {
        if (main != nullptr)
            main->ClearUserInfoFlag();
        hide();
    } else {
        QWebDialog::OnQuery(strName, strParams, strRet);
    }
}
