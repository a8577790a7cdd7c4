// The tool window over the main window that shows the cloud's tip page; the
// page's commands are relayed to the main page as script calls.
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

private:
    MainFrameSeam* m_pMainFrame = nullptr;
};
