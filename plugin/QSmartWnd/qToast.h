#pragma once
// The toast of a play window: a frameless, always-on-top tool window with a
// text and a picture button (refresh, replay, unlock). Under a compositing
// manager it is translucent and covers its owner; without one it is an opaque
// box of its panel's size over the owner's middle, since the X server would
// draw the clear parts black and the window would still take the clicks.
#include <QRect>
#include <QWidget>

#include "SmartWndEnums.h"
#include "qLabels.h"

class QLabel;
class QTimer;

class qToastBtn : public qBaseLbl {
    Q_OBJECT
public:
    explicit qToastBtn(QWidget* parent = nullptr) : qBaseLbl(parent) {}
    void setBtnType(TOAST_BTN_TYPE type);
    TOAST_BTN_TYPE btnType() const { return m_type; }
signals:
    void sgnClicked(TOAST_BTN_TYPE type);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void showState(int status);
    TOAST_BTN_TYPE m_type = TOAST_BTN_NONE;
};

class qToast : public QWidget {
    Q_OBJECT
public:
    explicit qToast(QWidget* owner);
    ~qToast() override;

    void showToast();
    void hideToast();
    void closeToast();
    void adjustSize();
    void setBackGroundTransparent(bool transparent);
    void setToastVisible(bool visible);
    void setTimeout(int ms);

    // A text notice for ms milliseconds.
    void showNormalToast(const QString& text, int ms);
    // A text with a button; clickable lets the button report; ms -1 keeps it up.
    void showPicAndTextToast(const QString& text, TOAST_BTN_TYPE button, bool clickable, int ms);
    // The button alone (its kind as last set); text is not shown.
    void showPicToast(const QString& text, bool clickable, int ms);

    bool isHiddenFlag() const { return m_hidden; }
    bool isTranslucent() const { return m_translucent; }
    bool isClosed() const { return m_closed; }
    QString text() const;
    TOAST_BTN_TYPE buttonType() const { return m_button->btnType(); }
    QWidget* panel() const { return m_panel; }
    qToastBtn* button() const { return m_button; }

signals:
    void sgnBtnClicked(TOAST_BTN_TYPE type);

protected:
    // Follows the owner out of sight: a tool window left up after its owner
    // is hidden loses its native window, and the application's close of all
    // windows would then retry it without end.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void slotCloseTimeout() { closeToast(); }
    void slotBtnClicked(TOAST_BTN_TYPE type);
    void OnTimeOut();
    void slotMoveTimeout();

private:
    void fill(const QString& text, int contentBits, bool clickable, int ms);
    // Hides the panel, its contents and the toast window itself.
    void hideAll();

    QWidget* m_owner;
    const bool m_translucent;
    QWidget* m_panel;
    QLabel* m_label;
    qToastBtn* m_button;
    bool m_backgroundTransparent = false;
    bool m_clickable = false;
    int m_contentBits = 0;
    bool m_hidden = false;
    bool m_closed = true;
    QTimer* m_visibilityTimer;
    QRect m_lastGeometry;
    QTimer* m_closeTimer;
    QTimer* m_moveTimer;
};
