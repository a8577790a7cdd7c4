#include "QTipDlg.h"

#include "MainFrameSeam.h"
#include "QWebBrowser/PageScript.h"

#include <QApplication>
#include <QMouseEvent>

QTipDlg::QTipDlg(QLocalData* pData, QRuntimeData* pRuntimeData, QWidget* parent)
    : QWebDialog(pData, pRuntimeData, parent) {
    resize(418, 250);
    setWindowFlags(windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &QTipDlg::OnApplicationStateChanged);
}

void QTipDlg::showEvent(QShowEvent* event) {
    qApp->installEventFilter(this);
    QWebDialog::showEvent(event);
}

void QTipDlg::hideEvent(QHideEvent* event) {
    qApp->removeEventFilter(this);
    QWebDialog::hideEvent(event);
}

bool QTipDlg::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) && isVisible()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget != this && !isAncestorOf(widget))
            HideAndTellPage(QString());
    }
    return false;  // the press goes on to what it was meant for
}

void QTipDlg::OnApplicationStateChanged(Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive && isVisible())
        HideAndTellPage(QString());
}

void QTipDlg::HideAndTellPage(const QString& params) {
    hide();
    if (m_pMainFrame != nullptr)
        m_pMainFrame->RunMainScript("hideTipDlg(" + PageScript::quoted(params) + ");");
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
    else if (strName == "HideTipDlg")
        return HideAndTellPage(strParams);
    else {
        QWebDialog::OnQuery(strName, strParams, strRet);
        return;
    }
    if (m_pMainFrame != nullptr)
        m_pMainFrame->RunMainScript(script);
}
