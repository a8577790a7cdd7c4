#include "QTipDlg.h"

#include "MainFrameSeam.h"
#include "QWebBrowser/PageScript.h"

QTipDlg::QTipDlg(QLocalData* pData, QRuntimeData* pRuntimeData, QWidget* parent)
    : QWebDialog(pData, pRuntimeData, parent) {
    resize(418, 250);
    setWindowFlags(windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint);
}

void QTipDlg::OnQuery(const QString& strName, const QString& strParams, QString& strRet) {
    // A main-page function called with the whole parameter text.
    const auto call = [&](const char* function) {
        return QString(function) + "(" + PageScript::quoted(strParams) + ");";
    };
    if (strName == "MoveFrame")
        return;  // the tip page cannot move its window
    QString script;
    if (strName == "EnterMessageList")
        script = "document.getElementsByClassName('sd-msg')[0].click();";
    else if (strName == "inputCode")
        script = call("inputCode");
    else if (strName == "CloseCloudFrame")
        script = call("closePlaybackWindows");
    else if (strName == "HideTipDlg") {
        hide();
        script = call("hideTipDlg");
    } else {
        QWebDialog::OnQuery(strName, strParams, strRet);
        return;
    }
    if (m_pMainFrame != nullptr)
        m_pMainFrame->RunMainScript(script);
}
