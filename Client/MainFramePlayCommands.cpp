// Play, playback, sound, snapshot and record commands, and the window-state
// commands of the video windows. Each goes to one plug-in window: the
// current one (the pop-up plug-in window while one is open), the pop-up one
// only, or the main one; without that window a command does nothing.
#include "MainFrameCommands.h"

#include "MaskLayer.h"
#include "QMainFrame.h"
#include "strovin.h"

using namespace MainFrameArgs;

namespace {

// The choice goes by m_iPopupKind, not by the pointer. ShowPopupPlayWnd sets the kind once the
// pop-up window exists and ReleasePopupPlayWnd clears both, so kind 3 gives the pop-up window and
// kind 0 the main one. The result may still be null when there is no main window; onJson and
// onWindow test for that.
strovin* current(QMainFrame& f) {
    return f.m_iPopupKind != 0 ? f.m_pPopupPlayWnd : f.m_pPlayWnd;
}

// An empty text names the selected video window.
int windowIndex(const QString& text) {
    // The empty text is caught before number(), because "no index given" has its own marker,
    // kSelectedWindow. OpenAudio, StopAudio and StopRecord go through here; StopPlay and Seek hand
    // their text straight to number() and have no such default.
    return text.isEmpty() ? strovin::kSelectedWindow : number(text);
}

// False only for a text that is "false" in any letter case.
bool switchOn(const QString& text) {
    // "false" and "FALSE" switch off. Everything else switches on, including "0", "no" and an
    // empty text, so a command sent without a parameter means on.
    return text.compare("false", Qt::CaseInsensitive) != 0;
}

// A JSON command on `target`: nothing without it or for parameters that are
// no JSON; `missing` when a member is missing or of another kind.
template <typename Call>
void onJson(QMainFrame& f, strovin* target, const QString& params, QString& reply, const char* check,
            std::initializer_list<Arg> required, const char* missing, Call call) {
    // The target is tested once here, so the callbacks can take a reference. Without a target the
    // reply is not assigned and keeps what the caller put there. The lambda holds `target` and
    // `call` by reference, so it is valid only while this function runs.
    if (target)
        reply = answer(f, params, check, required, QString(), missing, [&](J o) { return call(*target, o); });
}

// The counterpart of onJson for commands whose parameter is plain text or absent: the plug-in's
// numeric result becomes the reply in decimal. Without a target the reply is left as it was, which
// the page can tell apart from a returned 0 only if the caller started with another text.
template <typename Call>
void onWindow(strovin* target, QString& reply, Call call) {
    if (target)
        reply = decimal(call(*target));
}

}  // namespace

// The entries are static, so they are built at the first call and outlive it. Their outer lambdas
// capture nothing: frame, parameter and reply all come in as arguments, and one table can serve
// any frame.
MainFrameCommandTable MainFrameCommandFamilies::Play() {
    static const MainFrameCommand kCommands[] = {
        {"StartVideo",
         [](QMainFrame& f, const QString& p, QString& r) {
             // All twelve members are required. A missing one gives the same empty reply as a
             // successful call, so the reply text does not tell the page whether the video was
             // started.
             onJson(f, current(f), p, r, "StartVideo",
                         {{"rtspUrl", Kind::Text},
                          {"isPlayBack", Kind::Flag},
                          {"bEncrypt", Kind::Flag},
                          {"psk", Kind::Text},
                          {"deviceSN", Kind::Text},
                          {"offsetTime", Kind::Integer},
                          {"deviceName", Kind::Text},
                          {"channelNum", Kind::Integer},
                          {"deviceType", Kind::Integer},
                          {"streamMode", Kind::Integer},
                          {"useSelectedWin", Kind::Flag},
                          {"isDragPlay", Kind::Flag}},
                         "", [](strovin& w, J o) {
                             // The arguments are matched by position, and neighbours such as
                             // channelNum, deviceType and streamMode have the same type. A swapped
                             // pair would still compile, so keep this order in step with
                             // strovin::StartVideo.
                             w.StartVideo(text(o, "rtspUrl"), flag(o, "isPlayBack"), flag(o, "bEncrypt"),
                                          text(o, "psk"), text(o, "deviceSN"), integer(o, "offsetTime"),
                                          text(o, "deviceName"), integer(o, "channelNum"), integer(o, "deviceType"),
                                          integer(o, "streamMode"), flag(o, "useSelectedWin"), flag(o, "isDragPlay"));
                             // The reply is empty by design of this entry; whatever the plug-in
                             // reports about the stream comes through its signals instead.
                             return QString();
                         });
         },
         false},
        {"PlayQXRTStream",
         [](QMainFrame& f, const QString& p, QString& r) {
             // The check name passed on starts with a small letter, unlike the command's name in
             // the table. Here a missing member is answered with "-1", and otherwise the reply is
             // the plug-in's own number.
             onJson(f, current(f), p, r, "playQXRTStream",
                         {{"deviceSN", Kind::Text},
                          {"channelID", Kind::Integer},
                          {"streamType", Kind::Integer},
                          {"useSelectedWin", Kind::Flag},
                          {"isDragPlay", Kind::Flag},
                          {"strDeviceName", Kind::Text},
                          {"deviceType", Kind::Integer}},
                         "-1", [](strovin& w, J o) {
                             return decimal(w.playQXRTStream(text(o, "deviceSN"), integer(o, "channelID"),
                                                             integer(o, "streamType"), flag(o, "useSelectedWin"),
                                                             flag(o, "isDragPlay"), text(o, "strDeviceName"),
                                                             integer(o, "deviceType")));
                         });
         },
         false},
        {"GetLocalFileList",
         [](QMainFrame& f, const QString& p, QString&) { f.m_pPlayWnd->GetLocalFileListByPath(p); }, false},
        {"StartCloudPlayBack",
         [](QMainFrame& f, const QString& p, QString& r) {
             // Cloud playback goes to the pop-up window only. With none open the command does
             // nothing, even if the main plug-in window exists.
             onJson(f, f.m_pPopupPlayWnd, p, r, "StartCloudPlayBack",
                         {{"m3u8Url", Kind::Text},
                          {"hlsType", Kind::Integer},
                          {"slicePrefix", Kind::Text},
                          {"offsetTime", Kind::Integer},
                          {"timeout", Kind::Integer},
                          {"bEncrypt", Kind::Flag},
                          {"isDragPlay", Kind::Flag}},
                         "-1", [](strovin& w, J o) {
                             // An absent key is an empty one.
                             if (!optional(o, "StartCloudPlayBack", {"decryptKey", Kind::Text}))
                                 return QString("-1");
                             // At this point decryptKey is either absent or a text: one of another
                             // kind, a number for instance, has already ended the command with
                             // "-1". bEncrypt is passed on as given and is not compared with
                             // whether a key came along.
                             return decimal(w.StartCloudPlayBack(text(o, "m3u8Url"), integer(o, "hlsType"),
                                                                 text(o, "slicePrefix"), integer(o, "offsetTime"),
                                                                 integer(o, "timeout"), flag(o, "bEncrypt"),
                                                                 text(o, "decryptKey"), flag(o, "isDragPlay")));
                         });
         },
         false},
        {"StartPlayFile",
         [](QMainFrame& f, const QString& p, QString& r) {
             // Both members are required, so a page that leaves out isDragPlay gets "-1" and
             // nothing is played.
             onJson(f, f.m_pPopupPlayWnd, p, r, "StartPlayFile",
                         {{"filePath", Kind::Text}, {"isDragPlay", Kind::Flag}}, "-1", [](strovin& w, J o) {
                             return decimal(w.StartPlayFile(text(o, "filePath"), flag(o, "isDragPlay")));
                         });
         },
         false},
        {"PlayQXDevRecordStreamWithTime",
         [](QMainFrame& f, const QString& p, QString& r) {
             // Only the presence and kind of the six members are checked here. How beginTime and
             // endTime relate to each other is left to the plug-in.
             onJson(f, f.m_pPopupPlayWnd, p, r, "playQXDevRecordStreamWithTime",
                         {{"deviceSN", Kind::Text},
                          {"channelID", Kind::Integer},
                          {"streamType", Kind::Integer},
                          {"beginTime", Kind::Integer},
                          {"endTime", Kind::Integer},
                          {"recordType", Kind::Integer}},
                         "-1", [](strovin& w, J o) {
                             return decimal(w.playQXDevRecordStreamWithTime(
                                 text(o, "deviceSN"), integer(o, "channelID"), integer(o, "streamType"),
                                 integer(o, "beginTime"), integer(o, "endTime"), integer(o, "recordType")));
                         });
         },
         false},
        {"Stop", [](QMainFrame& f, const QString&, QString& r) { onWindow(current(f), r, [](strovin& w) { return w.Stop(); }); },
         false},
        {"StopPlay",
         [](QMainFrame& f, const QString& p, QString& r) {
             // The number goes to the plug-in as it is; an empty text is not turned into
             // kSelectedWindow as it is for StopRecord.
             onWindow(current(f), r, [&](strovin& w) { return w.StopPlay(number(p)); });
         },
         false},
        {"StopAllvideo",
         [](QMainFrame& f, const QString&, QString& r) {
             // This addresses the main window even while a pop-up is open, unlike Stop and
             // StopPlay, which follow current(). A pop-up that is playing is not touched.
             onWindow(f.m_pPlayWnd, r, [](strovin& w) { return w.StopAllvideo(); });
         },
         false},
        {"Pause",
         [](QMainFrame& f, const QString&, QString& r) {
             // Pause, Resume and Seek act on the pop-up window alone. With kind 0 they leave the
             // live view running and the reply unassigned.
             onWindow(f.m_pPopupPlayWnd, r, [](strovin& w) { return w.Pause(); });
         },
         false},
        {"Resume",
         [](QMainFrame& f, const QString&, QString& r) {
             onWindow(f.m_pPopupPlayWnd, r, [](strovin& w) { return w.Resume(); });
         },
         false},
        {"Seek",
         [](QMainFrame& f, const QString& p, QString& r) {
             onWindow(f.m_pPopupPlayWnd, r, [&](strovin& w) { return w.Seek(number(p)); });
         },
         false},
        {"OpenAudio",
         [](QMainFrame& f, const QString& p, QString& r) {
             // An empty parameter means the selected video window of whichever plug-in window is
             // current, so the same text can reach a different picture once a pop-up opens.
             onWindow(current(f), r, [&](strovin& w) { return w.OpenAudio(windowIndex(p)); });
         },
         false},
        {"StopAudio",
         [](QMainFrame& f, const QString& p, QString& r) {
             onWindow(current(f), r, [&](strovin& w) { return w.StopAudio(windowIndex(p)); });
         },
         false},
        {"SnapPic",
         [](QMainFrame& f, const QString& p, QString& r) {
             onJson(f, current(f), p, r, "SnapPic", {{"picPath", Kind::Text}}, "-1", [](strovin& w, J o) {
                 // An absent member passes this test, while one of the wrong kind ends the command
                 // with "-1" before any picture is taken. The lookups below rely on that and ask
                 // only whether the member is there.
                 if (!optional(o, "SnapPic", {"bShowTip", Kind::Flag}) || !optional(o, "SnapPic", {"index", Kind::Integer}))
                     return QString("-1");
                 // With only {"picPath":"a.jpg"} the tip is shown and the selected window is
                 // taken. Adding "bShowTip":false and "index":2 takes window 2 without a tip.
                 const bool showTip = CommandJson::has(o, "bShowTip") ? flag(o, "bShowTip") : true;
                 const int index = CommandJson::has(o, "index") ? integer(o, "index") : strovin::kSelectedWindow;
                 return decimal(w.SnapPic(text(o, "picPath"), showTip, index));
             });
         },
         false},
        {"StartRecord",
         [](QMainFrame& f, const QString& p, QString& r) {
             // The key is spelled "recoedPath" both here and in the lookup below, and the page has
             // to send it that way. Changing one place alone would make the command answer "-1" or
             // lose the path.
             onJson(f, current(f), p, r, "StartRecord", {{"recoedPath", Kind::Text}, {"recordType", Kind::Integer}},
                         "-1", [](strovin& w, J o) {
                             if (!optional(o, "StartRecord", {"index", Kind::Integer}))
                                 return QString("-1");
                             // {"recoedPath":"a.mp4","recordType":1} records the selected window;
                             // with "index":2 added it records window 2. The check above has ruled
                             // out an index that is not an integer.
                             const int index =
                                 CommandJson::has(o, "index") ? integer(o, "index") : strovin::kSelectedWindow;
                             return decimal(w.StartRecord(text(o, "recoedPath"), integer(o, "recordType"), index));
                         });
         },
         false},
        {"StopRecord",
         [](QMainFrame& f, const QString& p, QString& r) {
             onWindow(current(f), r, [&](strovin& w) { return w.StopRecord(windowIndex(p)); });
         },
         false},
        {"RefreshShareState",
         [](QMainFrame& f, const QString& p, QString& r) {
             // The share, alarm and PTZ states belong to the main window's pictures, so these
             // three commands name m_pPlayWnd and do not follow current() to an open pop-up.
             onJson(f, f.m_pPlayWnd, p, r, "refreshShareState",
                         {{"index", Kind::Integer}, {"shareState", Kind::Integer}}, "", [](strovin& w, J o) {
                             w.refreshShareState(integer(o, "index"), integer(o, "shareState"));
                             return QString();
                         });
         },
         false},
        {"RefreshAlarmState",
         [](QMainFrame& f, const QString& p, QString& r) {
             onJson(f, f.m_pPlayWnd, p, r, "refreshAlarmState",
                         {{"index", Kind::Integer}, {"isAlarmHappened", Kind::Flag}}, "", [](strovin& w, J o) {
                             // Both members are needed to say which picture changes; if one is
                             // missing, no picture is updated and the reply is empty.
                             w.refreshAlarmState(integer(o, "index"), flag(o, "isAlarmHappened"));
                             return QString();
                         });
         },
         false},
        {"RefreshPtzState",
         [](QMainFrame& f, const QString& p, QString& r) {
             onJson(f, f.m_pPlayWnd, p, r, "refreshPtzState", {{"index", Kind::Integer}, {"isPtzOpened", Kind::Flag}},
                         "", [&](strovin& w, J o) {
                             const bool opened = flag(o, "isPtzOpened");
                             // The plug-in gets the new state in every window mode; only the guide
                             // below depends on the mode.
                             w.refreshPtzState(integer(o, "index"), opened);
                             // The guide lies over the video while it fills the window or the screen.
                             const int mode = w.GetWndWinMode();
                             // With isPtzOpened true, mode 0 or 1 shows the guide and mode 2,
                             // which RestoreHead sets, does not. A false value only updates the
                             // plug-in: it does not hide a guide that is already up.
                             if (opened && (mode == 0 || mode == 1)) {
                                 // The plug-in window is a top-level window, so its geometry is in
                                 // screen coordinates. The guide is sized before it is shown, so
                                 // it does not appear first at its old place.
                                 f.m_pMaskLayer->setGeometry(w.geometry());
                                 f.m_pMaskLayer->show();
                                 // Showing a window does not by itself put it on top, and the
                                 // guide has to end up above the video it covers.
                                 f.m_pMaskLayer->raise();
                             }
                             return QString();
                         });
         },
         false},
        {"GetDeviceInfoByIndex",
         [](QMainFrame& f, const QString& p, QString& r) { r = f.m_pPlayWnd->GetDeviceInfoByIndex(number(p)); }, false},
        {"GetSelectWinState", [](QMainFrame& f, const QString&, QString& r) { r = f.m_pPlayWnd->GetSelectWinState(); },
         false},
        {"SetBottomToolStripVisible",
         [](QMainFrame& f, const QString& p, QString&) {
             // Without a pop-up the command is dropped. Since switchOn turns only "false" into
             // false, an empty parameter shows the strip.
             if (f.m_pPopupPlayWnd)
                 f.m_pPopupPlayWnd->setBottomToolStripVisible(switchOn(p));
         },
         false},
        {"SetPlayWindowVisible",
         [](QMainFrame& f, const QString& p, QString&) { f.m_pPlayWnd->setPlayWindowVisible(switchOn(p)); }, false},
        {"SetWebMoveFLag",
         [](QMainFrame& f, const QString& p, QString&) { f.m_pPlayWnd->setWebMoveFLag(switchOn(p)); }, false},
    };
    return commandTable(kCommands);
}
