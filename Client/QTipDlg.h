// The tool window over the main window that shows the cloud's tip page; the
// page's commands are relayed to the main page as script calls. It closes on
// a press anywhere outside it: on the program's other windows (the page and
// the video windows, whose presses the page never sees) and on another
// program's window, which takes the program's activation away.
#pragma once

#include "QWebDialog.h"

class MainFrameSeam;

class QTipDlg : public QWebDialog {
    Q_OBJECT
public:
    QTipDlg(QLocalData* pData, QRuntimeData* pRuntimeData, QWidget* parent = nullptr);

    // Must be set before the page loads.
    void SetMainFrame(MainFrameSeam* mainFrame) { m_pMainFrame = mainFrame; }
    void OnQuery(const QString& strName, const QString& strParams, QString& strRet) override;

public slots:
    // The main window calls it before its tip scripts; nothing to do here.
    void DoShow() {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // What "HideTipDlg" does: hides the pop-up and tells the main page.
    void HideAndTellPage(const QString& params);
    void OnApplicationStateChanged(Qt::ApplicationState state);

    MainFrameSeam* m_pMainFrame = nullptr;
};
