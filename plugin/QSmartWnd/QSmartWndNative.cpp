// The grid's native windows against the top-level's: see RenewNativeWindows.
#include "QSmartWnd.h"

#include "QSmartPlayMgr.h"

#include <QEvent>
#include <QLoggingCategory>
#include <QTimer>
#include <QWindow>

Q_DECLARE_LOGGING_CATEGORY(lcGrid)

namespace VWG {

namespace {

// The top-level's native window, without making one.
WId topNativeWindow(const QWidget* widget)
{
    const QWindow* top = widget->window()->windowHandle();
    return top && top->handle() ? top->winId() : 0;
}

}  // namespace

bool QSmartWnd::event(QEvent* event)
{
    // The grid's native window is made (again) under the top-level's current one.
    if (event->type() == QEvent::WinIdChange && internalWinId()) m_nativeTop = topNativeWindow(this);
    // A top-level that gets a new window does so while it is shown, after
    // this event: look once that is done.
    if (event->type() == QEvent::Show) QTimer::singleShot(0, this, &QSmartWnd::RenewNativeWindows);
    return QWidget::event(event);
}

bool QSmartWnd::RenewNativeWindows()
{
    const WId top = topNativeWindow(this);
    // (A grid that is itself the top-level has nothing below a lost window.)
    if (isWindow() || !internalWinId() || m_nativeTop == 0 || top == 0 || top == m_nativeTop) return false;
    qCInfo(lcGrid) << "top-level native window changed from" << Qt::hex << m_nativeTop << "to" << top
                   << "- making the video windows again";
    destroy(true, true);
    create();
    m_nativeTop = top;
    emit sgnNativeWindowsRenewed();
    return true;
}

void* QSmartWnd::ExistingWindowHwnd(int playId) const
{
    const QSmartPlayMgr* window = windowAt(getWinIdByPlayId(playId));
    return window ? reinterpret_cast<void*>(window->videoSurface()->internalWinId()) : nullptr;
}

}  // namespace VWG
