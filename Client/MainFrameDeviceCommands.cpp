// Talk, PTZ and device search; device records, accounts and channels;
// upgrade, subscription and the crypt services. All go to the main plug-in
// window; outcomes reach the page later as its notifications, with the
// page's "class" where it gives one.
#include "MainFrameCommands.h"

#include "HttpDownload/HttpDownLoadManager.h"
#include "QMainFrame.h"
#include "strovin.h"

using namespace MainFrameArgs;


MainFrameCommandTable MainFrameCommandFamilies::Device() {
    static const MainFrameCommand kCommands[] = {
        {"StartTalk",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = answer(f, p, "StartTalk",
                               {{"rtspUrl", Kind::Text}, {"isEncrypt", Kind::Flag}, {"psk", Kind::Text}}, "", "-1", [&](J o) {
                                   return decimal(f.m_pPlayWnd->StartTalk(text(o, "rtspUrl"), flag(o, "isEncrypt"), text(o, "psk")));
                               });
         },
         false},
        {"StartQXTalk",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = answer(f, p, "StartQXTalk",
                               {{"deviceSN", Kind::Text},
                                {"channelID", Kind::Integer},
                                {"isTalkWithChannel", Kind::Flag},
                                {"isAutoDecideParam", Kind::Flag}},
                               "", "-1", [&](J o) {
                                   return decimal(f.m_pPlayWnd->StartQXTalk(text(o, "deviceSN"), integer(o, "channelID"),
                                                                flag(o, "isTalkWithChannel"),
                                                                flag(o, "isAutoDecideParam")));
                               });
         },
         false},
        {"StopTalk",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = decimal(f.m_pPlayWnd->StopTalk(p.isEmpty() ? -1 : number(p)));
         },
         false},
        {"SearchDevice", [](QMainFrame& f, const QString& p, QString&) { f.m_pPlayWnd->SearchDevice(number(p)); },
         false},
        {"QXPTZControl",
         [](QMainFrame& f, const QString& p, QString& r) {
             // Only a playing selected window is steered; its parameters are not even read otherwise.
             if (!f.m_pPlayWnd->IsSelectWndPlaying())
                 return;
             r = answer(f, p, "QXPTZControl",
                               {{"deviceSN", Kind::Text},
                                {"channelID", Kind::Integer},
                                {"PTZCommand", Kind::Integer},
                                {"step", Kind::Integer},
                                {"isStop", Kind::Flag}},
                               "", "", [&](J o) {
                                   f.m_pPlayWnd->QXPTZControl(text(o, "deviceSN"), integer(o, "channelID"),
                                                  integer(o, "PTZCommand"), integer(o, "step"), flag(o, "isStop"));
                                   return QString();
                               });
         },
         false},
        {"QueryQXRecordFile",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = answer(f, p, "queryQXRecordFile",
                               {{"deviceSN", Kind::Text},
                                {"channelID", Kind::Integer},
                                {"recordFileType", Kind::Integer},
                                {"startTime", Kind::Integer},
                                {"endTime", Kind::Integer},
                                {"waitTime", Kind::Integer}},
                               "", "", [&](J o) {
                                   f.m_pPlayWnd->queryQXRecordFile(text(o, "deviceSN"), integer(o, "channelID"),
                                                       integer(o, "recordFileType"), integer(o, "startTime"),
                                                       integer(o, "endTime"), integer(o, "waitTime"));
                                   return QString();
                               });
         },
         false},
        {"InitDeviceAccount",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = answer(
                 f, p, "InitDeviceAccount", {{"deviceSN", Kind::Text}, {"strPwd", Kind::Text}, {"class", Kind::Text}},
                 "", "false", [&](J o) {
                     // E-mail only with a phone; a phone alone goes with an empty e-mail.
                     QString phone, email;
                     if (CommandJson::has(o, "strPhone")) {
                         if (!optional(o, "InitDeviceAccount", {"strPhone", Kind::Text}) ||
                             !optional(o, "InitDeviceAccount", {"strEmail", Kind::Text}))
                             return QString("false");
                         phone = text(o, "strPhone");
                         email = text(o, "strEmail");
                     }
                     return QString(f.m_pPlayWnd->InitDeviceAccount(text(o, "class"), text(o, "deviceSN"), text(o, "strPwd"),
                                                        phone, email)
                                        ? "true"
                                        : "false");
                 });
         },
         false},
        {"UpgradeDevice",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = answer(f, p, "upgradeDevice",
                               {{"deviceSN", Kind::Text}, {"userName", Kind::Text}, {"password", Kind::Text}}, "", "", [&](J o) {
                                   f.m_pPlayWnd->upgradeDevice(text(o, "deviceSN"), text(o, "userName"), text(o, "password"));
                                   return QString();
                               });
         },
         false},
        {"QueryUpgradeProcess",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = answer(f, p, "queryUpgradeProcess",
                               {{"deviceSN", Kind::Text}, {"userName", Kind::Text}, {"password", Kind::Text}}, "", "", [&](J o) {
                                   f.m_pPlayWnd->queryUpgradeProcess(text(o, "deviceSN"), text(o, "userName"), text(o, "password"));
                                   return QString();
                               });
         },
         false},
        {"SetSubscribe",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = answer(f, p, "SetSubscribe",
                               {{"strDeviceName", Kind::Text},
                                {"strAccount", Kind::Text},
                                {"strDomain", Kind::Text},
                                {"deviceSN", Kind::Text},
                                {"iChannelCount", Kind::Integer},
                                {"bOpen", Kind::Flag}},
                               "", "", [&](J o) {
                                   f.m_pPlayWnd->SetSubscribe(text(o, "strDeviceName"), text(o, "strAccount"),
                                                  text(o, "strDomain"), text(o, "deviceSN"),
                                                  integer(o, "iChannelCount"), flag(o, "bOpen"));
                                   return QString();
                               });
         },
         false},
        {"QueryQXRecordStatus",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = answer(f, p, "queryQXRecordStatus",
                               {{"deviceSN", Kind::Text},
                                {"channelID", Kind::Integer},
                                {"recordFileType", Kind::Integer},
                                {"Time", Kind::Integer},
                                {"waitTime", Kind::Integer}},
                               "", "", [&](J o) {
                                   f.m_pPlayWnd->queryQXRecordStatus(text(o, "deviceSN"), integer(o, "channelID"),
                                                         integer(o, "recordFileType"), integer(o, "Time"),
                                                         integer(o, "waitTime"));
                                   return QString();
                               });
         },
         false},
        {"VerifyCrypt",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = answer(f, p, "verifyCrypt", {{"srcString", Kind::Text}, {"key", Kind::Text}}, "", "", [&](J o) { return f.m_pPlayWnd->verifyCrypt(text(o, "srcString"), text(o, "key")); });
         },
         false},
        {"DecryptCloudPicture",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = answer(f, p, "DecryptPicture",
                               {{"url", Kind::Text}, {"class", Kind::Text}, {"key", Kind::Text}, {"sn", Kind::Text}},
                               "", "", [&](J o) {
                                   f.m_pDownloadThread->AddTask(
                                       {text(o, "url"), text(o, "class"), text(o, "key"), text(o, "sn")});
                                   return QString();
                               });
         },
         false},
        // The whole text is the serial number.
        {"QueryDeviceChannelInfo",
         [](QMainFrame& f, const QString& p, QString&) { f.m_pPlayWnd->QueryDeviceChannelInfo(p); }, false},
    };
    return commandTable(kCommands);
}
