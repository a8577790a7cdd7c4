#pragma once
// A press outside a Qt::Popup window closes it. Qt passes that press on to
// the window under the pointer, except on X11, where the pop-up's grab keeps
// it: the user's first click after a pop-up would do nothing, and a
// quick click's release is taken by the grab too. A pop-up that closed on a
// press hands both on here, as Qt does elsewhere.
#include <QObject>
#include <QPointer>

class QMouseEvent;
class QWindow;

class PopupClickThrough : public QObject {
public:
    using QObject::QObject;
    // `press` has just closed the pop-up whose window is `popup`.
    void PassOn(const QMouseEvent& press, QWindow* popup);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stopWatching();

    QPointer<QWindow> m_popup;
    QPointer<QWindow> m_target;
};
