#include "PopupClickThrough.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

// `event` as one of `type` for `target`. Sent, not posted: a release that
// comes soon after must find the press already there.
void deliver(QWindow* target, const QMouseEvent& event, QEvent::Type type) {
    const QPointF local = target->mapFromGlobal(event.globalPos());
    QMouseEvent copy(type, local, local, event.screenPos(), event.button(), event.buttons(), event.modifiers(),
                     event.source());
    copy.setTimestamp(event.timestamp());
    QCoreApplication::sendEvent(target, &copy);
}

}  // namespace

void PopupClickThrough::PassOn(const QMouseEvent& press, QWindow* popup) {
    if (QGuiApplication::platformName() != "xcb")
        return;
    stopWatching();
    QWidget* under = QApplication::widgetAt(press.globalPos());
    if (under == nullptr || popup == nullptr)
        return;
    QWindow* target = under->windowHandle();
    if (target == nullptr && under->nativeParentWidget() != nullptr)
        target = under->nativeParentWidget()->windowHandle();
    if (target == nullptr)
        return;
    // A press on a window activates it, as the press itself would have.
    if (!under->isActiveWindow() && under->window()->windowHandle() != nullptr)
        under->window()->windowHandle()->requestActivate();
    // The release comes to the pop-up's window when the grab took it, else
    // to the target's: the first of the two ends the click.
    m_popup = popup;
    m_target = target;
    popup->installEventFilter(this);
    target->installEventFilter(this);
    // A press soon after an earlier click comes as a double click; the
    // target saw no first half of it.
    deliver(target, press, QEvent::MouseButtonPress);
}

bool PopupClickThrough::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const bool taken = watched == m_popup;
    const QPointer<QWindow> target = m_target;
    stopWatching();
    if (taken && target)
        deliver(target, *static_cast<QMouseEvent*>(event), QEvent::MouseButtonRelease);
    return taken;
}

void PopupClickThrough::stopWatching() {
    for (QWindow* window : {m_popup.data(), m_target.data()})
        if (window != nullptr)
            window->removeEventFilter(this);
    m_popup.clear();
    m_target.clear();
}
