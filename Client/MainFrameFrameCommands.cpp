// Frame, pop-up, page-message and quit commands of the main window.
#include "MainFrameCommands.h"

#include "PTZBtns.h"
#include "QMainFrame.h"
#include "QMessageDlg.h"
#include "QTipDlg.h"
#include "QWebBrowser/PageScript.h"
#include "UserInfoDlg.h"
#include "WindowFlagsInPlace.h"
#include "strovin.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

using namespace MainFrameArgs;

namespace {

constexpr Qt::WindowFlags kPopupOverVideo = Qt::Popup | Qt::FramelessWindowHint;             // 0x809
constexpr Qt::WindowFlags kToolOverPage = Qt::Tool | Qt::FramelessWindowHint;                // 0x80b
constexpr Qt::WindowFlags kBelowTip = Qt::Dialog | Qt::FramelessWindowHint;                  // 0x803
constexpr Qt::WindowFlags kOnTop = Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;  // 0x40803

// "SetTipDlgSize" and "SetTipDlgPos": two integers, then `apply` when the tip pop-up exists.
template <typename Apply>
QString tipGeometry(QMainFrame& f, const QString& params, const char* a, const char* b, Apply apply) {
    return answer(f, params, nullptr, {{a, Kind::Integer}, {b, Kind::Integer}}, CommandJson::code(10004),
                  CommandJson::code(10001), [&](J p) {
                      if (f.m_pTipDlg)
                          apply(integer(p, a), integer(p, b));
                      return CommandJson::code(0);
                  });
}

// A message pop-up shown with the parameters handed to its page.
void showMessagePopup(QMessageDialog* popup, const QString& params) {
    if (popup == nullptr)
        return;
    popup->DoShow();
    popup->RunJavaScript(pageCall("addAlarmMsgToShow", params));
}

}  // namespace

MainFrameCommandTable MainFrameCommandFamilies::Frame() {
    static const MainFrameCommand kCommands[] = {
        {"CloseFrame", [](QMainFrame& f, const QString&, QString&) { f.hide(); }, true},
        {"SetFrameSizeMin", [](QMainFrame& f, const QString&, QString&) { f.showMinimized(); }, true},
        {"SetFrameSizeMax",
         [](QMainFrame& f, const QString& p, QString& r) {
             if (f.m_bMaximized) {
                 f.ShowNormalSize();
                 return;
             }
             if (const QScreen* screen = QGuiApplication::primaryScreen())
                 f.setGeometry(screen->availableGeometry());
             f.MainDialog::OnQuery("SetFrameSizeMax", p, r);
         },
         false},
        {"SetFrameSizeNormal",
         [](QMainFrame& f, const QString&, QString&) {
             if (f.m_bShowRealPlay && !f.m_bHidden) {
                 f.m_pPlayWnd->showNormal();
                 f.m_pPlaceTimer->start();
             }
         },
         true},
        {"UpdateDialogIcon",
         [](QMainFrame& f, const QString& p, QString&) {
             f.m_pUserInfoDlg->RunJavaScript(PageScript::message("UpdateUserIcon", p));
         },
         false},
        {"UpdateDialogName",
         [](QMainFrame& f, const QString& p, QString&) {
             f.m_pUserInfoDlg->RunJavaScript(PageScript::message("UpdateUserName", p));
         },
         false},
        {"SetFrameSizeFullScreen",
         [](QMainFrame& f, const QString&, QString&) {
             f.m_pPlaceTimer->stop();
             f.m_pPlayWnd->showFullScreen();
             f.m_pPlayWnd->raise();
             f.m_pPlayWnd->SetWndWinMode(1);
         },
         true},
        {"PTZShow",
         [](QMainFrame& f, const QString&, QString&) {
             f.m_bPTZShown = true;
             f.m_pPTZBtns->show();
         },
         true},
        {"PTZHide",
         [](QMainFrame& f, const QString&, QString&) {
             f.m_bPTZShown = false;
             f.m_pPTZBtns->hide();
         },
         true},
        // The main window's page moves nothing; the base set never sees it.
        {"MoveFrame", [](QMainFrame&, const QString&, QString&) {}, false},
        {"OpenMessageBox",
         [](QMainFrame& f, const QString& p, QString&) {
             if (f.m_pMessageDlg == nullptr)
                 return;
             const bool overVideo = f.m_bShowRealPlay || f.m_bPopupShown;
             f.m_pMessageDlg->setWindowFlags(f.windowFlags() | (overVideo ? kPopupOverVideo : kToolOverPage));
             showMessagePopup(f.m_pMessageDlg, p);
         },
         false},
        {"tipInit",
         [](QMainFrame& f, const QString& p, QString&) {
             // The tip covers the pop-up plug-in window, which leaves the top.
             if (f.m_pPopupPlayWnd)
                 setWindowFlagsInPlace(f.m_pPopupPlayWnd, kBelowTip);
             if (f.m_pTipDlg) {
                 f.m_pTipDlg->DoShow();
                 f.m_pTipDlg->RunJavaScript(pageCall("tipInit", p));
             }
         },
         false},
        {"tipError",
         [](QMainFrame& f, const QString& p, QString&) {
             if (f.m_pTipDlg) {
                 f.m_pTipDlg->DoShow();
                 f.m_pTipDlg->RunJavaScript(pageCall("tipError", p));
             }
         },
         false},
        {"OpenUpdateBox",
         [](QMainFrame& f, const QString& p, QString&) { showMessagePopup(f.m_pMessageUpdateDlg, p); }, false},
        {"OpenLoadingBox", [](QMainFrame& f, const QString& p, QString&) { showMessagePopup(f.m_pLoadingDlg, p); },
         false},
        {"ToSetting", [](QMainFrame& f, const QString& p, QString&) { f.RunJavaScript(PageScript::message("ToSetting", p)); },
         false},
        {"ToMessage", [](QMainFrame& f, const QString& p, QString&) { f.RunJavaScript(PageScript::message("ToMessage", p)); },
         false},
        {"ToHome", [](QMainFrame& f, const QString& p, QString&) { f.RunJavaScript(PageScript::message("ToHome", p)); },
         false},
        {"Search", [](QMainFrame& f, const QString& p, QString&) { f.RunJavaScript(PageScript::message("Search", p)); },
         false},
        {"ClickToMessage",
         [](QMainFrame& f, const QString& p, QString&) {
             f.RestoreHead();
             f.RunJavaScript(PageScript::message("ClickToMessage", p));
         },
         false},
        {"Quit", [](QMainFrame& f, const QString& p, QString&) { f.quitCommand(p); }, false},
        {"Logout", [](QMainFrame& f, const QString& p, QString&) { f.logoutCommand(p); }, false},
        {"SendMsgToJSBeforeQuit",
         [](QMainFrame& f, const QString&, QString&) { f.RunJavaScript(PageScript::message("Quit", "")); }, false},
        {"SetTipDlgSize",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = tipGeometry(f, p, "dlgWidth", "dlgHeight", [&](int w, int h) { f.m_pTipDlg->resize(w, h); });
         },
         false},
        {"ShowTipDlg",
         [](QMainFrame& f, const QString&, QString&) {
             if (f.m_pTipDlg)
                 f.m_pTipDlg->show();
         },
         false},
        {"SetTipDlgPos",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = tipGeometry(f, p, "dlgX", "dlgY",
                             [&](int x, int y) { f.m_pTipDlg->move(f.mapToGlobal(QPoint(0, 0)) + QPoint(x, y)); });
         },
         false},
        {"HideTipDlg",
         [](QMainFrame& f, const QString&, QString&) {
             if (f.m_pTipDlg)
                 f.m_pTipDlg->hide();
             if (f.m_pPopupPlayWnd) {
                 setWindowFlagsInPlace(f.m_pPopupPlayWnd, kOnTop);
                 f.m_pPopupPlayWnd->show();
                 f.m_pPopupPlayWnd->raise();
             }
         },
         false},
        {"hideMessage",
         [](QMainFrame& f, const QString&, QString&) {
             if (f.m_pMessageDlg)
                 f.m_pMessageDlg->hide();
         },
         false},
        {"NotifyGetDevlistFinished", [](QMainFrame& f, const QString&, QString&) { emit f.SgnGetDevlistFinished(); },
         false},
    };
    return commandTable(kCommands);
}
