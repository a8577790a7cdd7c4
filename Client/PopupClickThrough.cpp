#include "PopupClickThrough.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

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
    m_popup = popup;
    m_target = target;
    post(press);
    // The release comes to the pop-up's window when the grab took it, else
    // to the target's: the first of the two ends the click.
    popup->installEventFilter(this);
    target->installEventFilter(this);
}

bool PopupClickThrough::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const bool taken = watched == m_popup && m_target;
    if (taken)
        post(*static_cast<QMouseEvent*>(event));
    stopWatching();
    return taken;
}

void PopupClickThrough::post(const QMouseEvent& event) {
    const QPointF local = m_target->mapFromGlobal(event.globalPos());
    auto* copy = new QMouseEvent(event.type(), local, local, event.screenPos(), event.button(), event.buttons(),
                                 event.modifiers(), event.source());
    copy->setTimestamp(event.timestamp());
    // Posted, so it comes after the press that closed the pop-up is done.
    QCoreApplication::postEvent(m_target, copy);
}

void PopupClickThrough::stopWatching() {
    for (QWindow* window : {m_popup.data(), m_target.data()})
        if (window != nullptr)
            window->removeEventFilter(this);
    m_popup.clear();
    m_target.clear();
}
