// The live view and the pop-up plug-in window, the device list handed to the
// plug-in's login component, and the layout of the main plug-in window.
#include "MainFrameCommands.h"

#include "QMainFrame.h"
#include "ToolBarWidget.h"
#include "WindowFlagsInPlace.h"
#include "strovin.h"

using namespace MainFrameArgs;

namespace {

// The values are stored in m_iPopupKind and also serve as the release rule. kNone has to stay 0
// and the others nonzero, because current() compares the stored kind with 0 to choose between the
// pop-up and the main window.
enum PopupKind { kNone = 0, kCoverUp = 1, kLocalRecord = 2, kCloudRecord = 3, kDeviceRecord = 4 };

}  // namespace

// Expects m_pPopupPlayWnd to be a new window. The connections are not marked unique, so a second
// call for the same window would run each slot twice per signal. Kind 1 gets three connections;
// kinds 2, 3 and 4 get six each.
void QMainFrame::connectPopupPlugin(int kind) {
    strovin* p = m_pPopupPlayWnd;
    // Everything except kCoverUp counts as playback and also reports its position and its end.
    const bool playback = kind != kCoverUp;
    connect(p, &strovin::NotifyPlayResult, this, &QMainFrame::OnNotifyPlayResult);
    if (playback)
        connect(p, &strovin::CurPlaybackTime, this, &QMainFrame::OnNotifyCurPlaybackTime);
    connect(p, &strovin::NotifyPlayFirstFrame, this, &QMainFrame::OnNotifyPlayFirstFrame);
    if (playback)
        connect(p, &strovin::NotifyPlayFinished, this, &QMainFrame::OnNotifyPlayFinished);
    // File time is wired for local files only, and the stopped-record signal below only for cloud
    // and device records.
    if (kind == kLocalRecord)
        connect(p, &strovin::NotifyFileTime, this, &QMainFrame::OnNotifyFileTime);
    if (kind == kCloudRecord || kind == kDeviceRecord)
        connect(p, &strovin::NotifyRecordStopped, this, &QMainFrame::OnNotifyRecordStopped);
    connect(p, &strovin::PlayWidgetAction, this, &QMainFrame::OnPlayWidgetAction);
}

// The old window is released before the title bar is locked. The other way round, releasing a
// playback pop-up would enable the title bar again under the new one.
void QMainFrame::ShowPopupPlayWnd(int kind) {
    // One pop-up plug-in window at a time: a second show releases the first
    // with its own kind's rule.
    if (m_pPopupPlayWnd)
        ReleasePopupPlayWnd(m_iPopupKind);
    // While a playback pop-up is open the title bar is disabled and the frame cannot be dragged.
    // ReleasePopupPlayWnd undoes both for any rule but kCoverUp, so the two conditions have to
    // stay alike.
    if (kind != kCoverUp) {
        GetToolBar()->setEnabled(false);
        SetMovable(this, false);
    }
    // The window has no parent, so Qt will not delete it with the frame's children;
    // ReleasePopupPlayWnd does that.
    m_pPopupPlayWnd = new strovin(nullptr);
    // Connected before the window is shown or given a command, so no signal of its first playback
    // is missed.
    connectPopupPlugin(kind);
    setWindowFlagsInPlace(m_pPopupPlayWnd, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // From here on current() sends the play commands to the pop-up, which by now exists.
    m_iPopupKind = kind;
    const int w = width(), h = height();
    QPoint at;
    switch (kind) {
    case kCoverUp:
        m_pPopupPlayWnd->setFixedSize(305, 228);
        // In a frame of 1384 by 775 this is x = 442 + 100 = 542 and y = 321.75 + 125 - 175 =
        // 271.75, cut to 271.
        at = QPoint((w - 500) / 2 + 100, int((h - 60) * 0.45 + 125 - 175));
        break;
    case kLocalRecord:
        m_pPopupPlayWnd->setFixedSize(630, 448);
        // In a maximised frame of 1920 by 1080 this is x = 463 + 275 = 738 and y = 237 + 106 =
        // 343. When not maximised, the place is fixed and does not depend on the frame's size.
        at = m_bMaximized ? QPoint((w - 994) / 2 + 275, (h - 606) / 2 + 106) : QPoint(286, 150);
        break;
    default:
        // Cloud and device records share this case. In a maximised 1920 by 1080 frame the integer
        // division gives y = 239 + 108 = 347.
        m_pPopupPlayWnd->setFixedSize(630, 429);
        at = m_bMaximized ? QPoint((w - 994) / 2 + 275, (h - 601) / 2 + 108) : QPoint(286, 155);
    }
    // `at` counts from the frame's own corner, but a top-level window moves in screen coordinates.
    // With the frame's corner at (100, 50), the point (286, 150) becomes (386, 200).
    m_pPopupPlayWnd->move(mapToGlobal(at));
    // hideEvent hides the pop-up without clearing this flag, and showEvent reads it to bring the
    // pop-up back.
    m_bPopupShown = true;
    m_pPopupPlayWnd->show();
}

// Deleting the window ends every connection it has; the rules differ in
// what they do to the title bar and to play.
void QMainFrame::ReleasePopupPlayWnd(int rule) {
    // For cloud and device records a release without a window ends here, before the title bar is
    // touched. The other rules run on, and deleting a null pointer does nothing.
    if (rule == kCloudRecord || rule == kDeviceRecord) {
        if (m_pPopupPlayWnd == nullptr)
            return;
        // Playback is stopped while the window still exists; an idle window is simply deleted.
        if (m_pPopupPlayWnd->IsSelectWndPlaying())
            m_pPopupPlayWnd->StopPlay(0);
    }
    // What is unlocked depends on `rule`, not on m_iPopupKind, so the caller has to pass the kind
    // that was opened. kCoverUp leaves the title bar alone because showing it locked nothing.
    if (rule != kCoverUp) {
        GetToolBar()->setEnabled(true);
        SetMovable(this, true);
    }
    delete m_pPopupPlayWnd;
    // Pointer and kind are cleared together: current() trusts a nonzero kind and would otherwise
    // return a deleted window.
    m_pPopupPlayWnd = nullptr;
    m_iPopupKind = kNone;
    m_bPopupShown = false;
}

MainFrameCommandTable MainFrameCommandFamilies::Plugin() {
    static const MainFrameCommand kCommands[] = {
        {"ShowRealPlay",
         [](QMainFrame& f, const QString&, QString&) {
             // The flag has to be set before the call, because OnResizePlayWnd hides the window
             // while it is false. Calling it directly saves the wait for the next tick.
             f.m_bShowRealPlay = true;
             f.OnResizePlayWnd();
         },
         false},
        {"ShowCoverup", [](QMainFrame& f, const QString&, QString&) { f.ShowPopupPlayWnd(kCoverUp); }, false},
        {"CloseCoverup", [](QMainFrame& f, const QString&, QString&) { f.ReleasePopupPlayWnd(kCoverUp); }, false},
        {"ShowCloudRecord", [](QMainFrame& f, const QString&, QString&) { f.ShowPopupPlayWnd(kCloudRecord); }, false},
        {"ShowDeviceRecord", [](QMainFrame& f, const QString&, QString&) { f.ShowPopupPlayWnd(kDeviceRecord); },
         false},
        {"CloseCloudRecord", [](QMainFrame& f, const QString&, QString&) { f.ReleasePopupPlayWnd(kCloudRecord); },
         false},
        {"CloseDeviceRecord", [](QMainFrame& f, const QString&, QString&) { f.ReleasePopupPlayWnd(kDeviceRecord); },
         false},
        {"ShowLocalRecord", [](QMainFrame& f, const QString&, QString&) { f.ShowPopupPlayWnd(kLocalRecord); }, false},
        {"CloseLocalRecord", [](QMainFrame& f, const QString&, QString&) { f.ReleasePopupPlayWnd(kLocalRecord); },
         false},
        // The next placement tick hides the main plug-in window.
        {"HideRealPlay", [](QMainFrame& f, const QString&, QString&) { f.m_bShowRealPlay = false; }, false},
        {"AddDevices", [](QMainFrame& f, const QString& p, QString&) { f.m_pPlayWnd->addDevices(p); }, false},
        {"DelDevices", [](QMainFrame& f, const QString& p, QString&) { f.m_pPlayWnd->delDevices(p); }, false},
        {"DelAllDevices", [](QMainFrame& f, const QString&, QString&) { f.m_pPlayWnd->delAllDevices(); }, false},
        {"DisConnectAll", [](QMainFrame& f, const QString&, QString&) { f.m_pPlayWnd->disConnectAll(); }, false},
        {"ReConnectAll", [](QMainFrame& f, const QString&, QString&) { f.m_pPlayWnd->reConnectAll(); }, false},
        {"GetDuzADEHandler",
         [](QMainFrame& f, const QString& p, QString&) {
             // The text that answer() returns is not stored, so the reply is the same whether a
             // member was missing or the call went through.
             answer(f, p, "getDuzADEHandler",
                      {{"iType", Kind::Integer}, {"deviceJsonString", Kind::Text}, {"timeout", Kind::Integer}},
                      "", "", [&](J root) {
                          f.m_pPlayWnd->getDuzADEHandler(integer(root, "iType"), text(root, "deviceJsonString"),
                                                         integer(root, "timeout"));
                          return QString();
                      });
         },
         false},
        {"GetDevState", [](QMainFrame& f, const QString& p, QString& r) { r = decimal(f.m_pPlayWnd->getDevState(p)); },
         false},
        {"GetErrNoAndDesc", [](QMainFrame& f, const QString& p, QString& r) { r = f.m_pPlayWnd->getErrNoAndDesc(p); },
         false},
        {"SetWndNum", [](QMainFrame& f, const QString& p, QString&) { f.m_pPlayWnd->SetWndNum(number(p)); }, false},
        // The page's scale is a window count as well.
        {"SetWndScale", [](QMainFrame& f, const QString& p, QString&) { f.m_pPlayWnd->SetWndNum(number(p)); }, false},
        {"SetWndWinMode", [](QMainFrame& f, const QString& p, QString&) { f.m_pPlayWnd->SetWndWinMode(number(p)); },
         false},
        {"SetDeviceAbility",
         [](QMainFrame& f, const QString& p, QString&) {
             answer(f, p, "SetDeviceAbility",
                      {{"index", Kind::Integer},
                       {"audioAbility", Kind::Flag},
                       {"talkAbility", Kind::Flag},
                       {"PtzAbility", Kind::Flag}},
                      "", "", [&](J root) {
                          // Three flags in a row are matched by position only, so a swapped pair
                          // would compile and set the wrong ability.
                          f.m_pPlayWnd->SetDeviceAbility(integer(root, "index"), flag(root, "audioAbility"),
                                                         flag(root, "talkAbility"), flag(root, "PtzAbility"));
                          return QString();
                      });
         },
         false},
        {"GetSelectWndIndex",
         [](QMainFrame& f, const QString&, QString& r) { r = decimal(f.m_pPlayWnd->GetSelectWndIndex()); }, false},
        {"SetNetworkParameter",
         [](QMainFrame& f, const QString& p, QString&) { f.m_pPlayWnd->SetNetworkParameter(number(p)); }, false},
        {"UpdateWnd", [](QMainFrame& f, const QString&, QString&) { f.m_pPlayWnd->UpdateWnd(); }, false},
    };
    return commandTable(kCommands);
}
