#pragma once
// Small top-level widgets over the grid: the guide view (a one-line hint or
// notice for a few seconds, which also takes the grid out of full screen on
// Escape), the first-use cloud guide, and the selection frame that follows a
// range drag.
#include <QWidget>

#include "PopupClickThrough.h"
#include "SmartWndEnums.h"

class QHBoxLayout;
class QLabel;
class QTimer;

class qGuideView : public QWidget {
    Q_OBJECT
public:
    explicit qGuideView(QWidget* grid);
    ~qGuideView() override;

    void showGuideView(VWG::SmartWnd_WinMode_e kind, int ms);
    bool modifyGuideViewType(VWG::SmartWnd_WinMode_e kind);
    void hideGuideView();
    void modifySize(QPoint topLeft, int w, int h);
    void setBackGroundTransparent(bool transparent);

    QLabel* label() const { return m_label; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Keys do not close the view (a popup would close on Escape): it stays
    // up until its timer ends.
    void keyPressEvent(QKeyEvent*) override {}
    // A press outside closes the view, being a pop-up; that click was meant
    // for what lies under it, most often the page beside the grid.
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void slotCloseTimeout() { hideGuideView(); }

private:
    QLabel* m_label;
    QTimer* m_closeTimer;
    int m_kind = -1;
    QWidget* m_grid;
    PopupClickThrough m_clickThrough;
};

class qCloudGuideView : public QWidget {
    Q_OBJECT
public:
    explicit qCloudGuideView(QWidget* grid) : QWidget(grid) {}
    ~qCloudGuideView() override;

    void showView();
    void changeSize(QPoint topLeft, int w, int h);

private:
    QWidget* m_inner = nullptr;
    QLabel* m_label = nullptr;
    QHBoxLayout* m_row = nullptr;
};

namespace VWG {

class QSelRegion : public QWidget {
    Q_OBJECT
public:
    explicit QSelRegion(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace VWG
