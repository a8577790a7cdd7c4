// The plug-in windows, the PTZ pad and the account pop-up are top-level
// windows of their own: they follow the main window on a 200 ms tick and on
// its window events. Placement moves windows in screen coordinates, which
// needs an X11 (xcb) session.
#include "QMainFrame.h"

#include "PTZBtns.h"
#include "QMessageDlg.h"
#include "QTipDlg.h"
#include "ToolBarWidget.h"
#include "UserInfoDlg.h"
#include "WindowFlagsInPlace.h"
#include "strovin.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <initializer_list>

namespace {

// The video covers the page right of its 342-pixel left column, from 60
// pixels below the top to 60 pixels above the bottom.
constexpr int kLeftColumn = 342, kTitle = 60, kBottom = 60;
constexpr int kPlaceDelayMs = 200;

// The pop-ups the page opens come above the plug-in windows, which the
// placement keeps raising over the page: a tip or message under the video
// cannot be seen.
void raiseOpenPopups(std::initializer_list<QWidget*> popups) {
    for (QWidget* popup : popups)
        if (popup != nullptr && popup->isVisible())
            popup->raise();
}

// The window manager keeps a window transient for another above it and in
// its layer. Openbox puts an undecorated window that fills the screen, as
// the maximised main window does, in its full-screen layer while it or its
// transients have the focus: a plug-in window that was only transient for
// the program's group would go under it at the first click on the page.
void keepAboveOf(QWidget* window, QWidget* owner) {
    window->createWinId();  // the hint goes out when the window is mapped
    QWindow* native = window->windowHandle();
    if (native != nullptr && owner->windowHandle() != nullptr && native->transientParent() != owner->windowHandle())
        native->setTransientParent(owner->windowHandle());
}

}  // namespace

void QMainFrame::OnResizePlayWnd() {
    if (m_pPlayWnd == nullptr)
        return;
    if (!m_bShowRealPlay || m_bHidden) {
        m_pPlayWnd->hide();
        return;
    }
    const QRect frame = geometry();
    m_pPlayWnd->setFixedSize(frame.width() - kLeftColumn, frame.height() - kTitle - kBottom);
    m_pPlayWnd->move(frame.x() + kLeftColumn, frame.y() + kTitle);
    keepAboveOf(m_pPlayWnd, this);
    // As a transient of this window it is minimised with it by the window
    // manager; shown in that state it would stay unmapped.
    m_pPlayWnd->setWindowState(m_pPlayWnd->windowState() & ~Qt::WindowMinimized);
    m_pPlayWnd->show();
    if (QApplication::activeWindow() != nullptr) {
        m_pPlayWnd->raise();
        raiseOpenPopups({m_pUserInfoDlg, m_pTipDlg, m_pMessageDlg, m_pMessageUpdateDlg, m_pLoadingDlg});
    }
}

void QMainFrame::OnTimeOut() {
    if (m_pPlayWnd) {
        const Qt::WindowFlags flags = QApplication::activeWindow() != nullptr
                                          ? Qt::Sheet | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                          : Qt::Dialog | Qt::FramelessWindowHint;
        // Compared with what was last set: Qt adds flags of its own.
        if (m_playWndFlags != flags) {
            setWindowFlagsInPlace(m_pPlayWnd, flags);
            m_playWndFlags = flags;
        }
    }
    OnResizePlayWnd();
}

// Window events arrive while the constructor is still building these.
void QMainFrame::placePTZ() {
    if (m_pPTZBtns == nullptr)
        return;
    const QRect frame = geometry();
    m_pPTZBtns->move(frame.x() + 181, frame.bottom() - 160);
}

void QMainFrame::placeUserInfo() {
    if (m_pUserInfoDlg == nullptr)
        return;
    const QRect frame = geometry();
    m_pUserInfoDlg->move(frame.x() + frame.width() - 271 - m_pUserInfoDlg->width() / 2, frame.y() + 40);
}

void QMainFrame::ToggleAccountPopup() {
    placeUserInfo();
    if (m_pUserInfoDlg->isVisible()) {
        m_bUserInfoShown = false;
        m_pUserInfoDlg->hide();
    } else {
        m_pUserInfoDlg->show();
        m_bUserInfoShown = true;
    }
}

void QMainFrame::OnMaxOrRestore() {
    if (m_pUserInfoDlg && m_pUserInfoDlg->isVisible())
        placeUserInfo();
    if (m_pPlayWnd && m_pPlayWnd->isVisible()) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 100 - int(clock.elapsed()));
    }
    if (m_pPlayWnd) {
        m_pPlayWnd->setFixedSize(width() - kLeftColumn, height() - kTitle - kBottom);
        m_pPlayWnd->move(kLeftColumn, kTitle);  // the next tick puts it back over the page
    }
}

void QMainFrame::RestoreHead() {
    if (GetToolBar()->isVisible())
        return;
    if (m_pPlayWnd)
        m_pPlayWnd->SetWndWinMode(2);
    GetToolBar()->show();
    m_pPlaceTimer->start(kPlaceDelayMs);
}

bool QMainFrame::eventFilter(QObject* watched, QEvent*) {
    if (watched == this && m_pShowAction) {
        const bool away = isMinimized() || isHidden();
        m_pShowAction->setVisible(away);
        m_pHideAction->setVisible(!away);
    }
    return false;
}

void QMainFrame::showEvent(QShowEvent* event) {
    MainDialog::showEvent(event);
    if (m_bPTZShown && m_pPTZBtns) {
        // The window manager minimises the pad, a tool window of this one,
        // together with it; shown in that state it would stay unmapped.
        m_pPTZBtns->setWindowState(m_pPTZBtns->windowState() & ~Qt::WindowMinimized);
        m_pPTZBtns->show();
        placePTZ();
    }
    if (m_pPopupPlayWnd && m_bPopupShown)
        m_pPopupPlayWnd->show();
    if (m_pPlayWnd) {
        m_bHidden = false;
        if (m_bShowRealPlay)
            QTimer::singleShot(kPlaceDelayMs, this, &QMainFrame::OnResizePlayWnd);
    }
}

void QMainFrame::hideEvent(QHideEvent* event) {
    MainDialog::hideEvent(event);
    for (QWidget* w : {static_cast<QWidget*>(m_pPTZBtns), static_cast<QWidget*>(m_pUserInfoDlg)})
        if (w)
            w->hide();
    if (m_pPopupPlayWnd)
        m_pPopupPlayWnd->hide();
    if (m_pPlayWnd) {
        m_bHidden = true;
        m_pPlayWnd->hide();
    }
}

void QMainFrame::resizeEvent(QResizeEvent* event) {
    MainDialog::resizeEvent(event);
    if (m_pPlayWnd)
        m_pPlayWnd->hide();
    QTimer::singleShot(kPlaceDelayMs, this, &QMainFrame::OnResizePlayWnd);
    placePTZ();
}

void QMainFrame::moveEvent(QMoveEvent* event) {
    MainDialog::moveEvent(event);
    OnResizePlayWnd();
    placePTZ();
}

void QMainFrame::mouseMoveEvent(QMouseEvent* event) {
    MainDialog::mouseMoveEvent(event);
    placeUserInfo();
}

void QMainFrame::mouseReleaseEvent(QMouseEvent* event) {
    MainDialog::mouseReleaseEvent(event);
    OnResizePlayWnd();
}

void QMainFrame::OnFocus() {
    if (m_pPlayWnd && m_pPlayWnd->isVisible()) {
        // A window of its own: the keyboard focus needs it active too.
        m_pPlayWnd->activateWindow();
        m_pPlayWnd->setFocus(Qt::OtherFocusReason);
    }
}

void QMainFrame::AdjustFarmeSize() {
    const QRect screen = QApplication::primaryScreen()->geometry();
    const int w = screen.width(), h = screen.height();
    if (w <= 0 || h <= 0)
        return;
    if (w >= 1384 && h > 829)
        resize(1384, 775);
    else
        resize(w - 60, h * (w - 60) / w - 60);
}
