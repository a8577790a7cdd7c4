// The small notice pop-up at the bottom right of the main window's screen
// (message, update and loading pages); its commands act on the main window.
#pragma once

#include "PopupClickThrough.h"
#include "QWebDialog.h"

class MainFrameSeam;
class QTimer;

class QMessageDialog : public QWebDialog {
    Q_OBJECT
public:
    QMessageDialog(QLocalData* pData, QRuntimeData* pRuntimeData, QWidget* parent = nullptr);

    // Must be set before the page loads.
    void SetMainFrame(MainFrameSeam* mainFrame) { m_pMainFrame = mainFrame; }
    void OnQuery(const QString& strName, const QString& strParams, QString& strRet) override;

public slots:
    void DoShow();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void OnMoveTimeout();
    void OnStayTimeout();
    void OnCloseTimeout();
    void OnLoadComplete();

private:
    QRect mainArea() const;
    // Two pixels from the right edge of `area`, one from its bottom.
    QPoint bottomRight(const QRect& area) const;

    QTimer* m_pMoveTimer;
    QTimer* m_pStayTimer;
    QTimer* m_pCloseTimer;
    int m_nCurrentY;
    double m_dOpacity = 1.0;
    int m_nTargetX;
    int m_nTargetY;
    MainFrameSeam* m_pMainFrame = nullptr;
    PopupClickThrough m_clickThrough;
};
