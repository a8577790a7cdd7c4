// Talk, PTZ and device search; device records, accounts and channels;
// upgrade, subscription and the crypt services. All go to the main plug-in
// window; outcomes reach the page later as its notifications, with the
// page's "class" where it gives one.
#include "MainFrameCommands.h"

#include "HttpDownload/HttpDownLoadManager.h"
#include "QMainFrame.h"
#include "strovin.h"

using namespace MainFrameArgs;

namespace {

using J = const Json::Value&;

QString text(J root, const char* name) {
    return CommandJson::text(root, name);
}
int integer(J root, const char* name) {
    return CommandJson::integer(root, name);
}
bool flag(J root, const char* name) {
    return CommandJson::flag(root, name);
}

// Nothing for parameters that are no JSON; `missing` when a member is
// missing or of another kind; else `call`'s reply.
template <typename Call>
QString deviceCommand(QMainFrame& f, const QString& params, const char* check, std::initializer_list<Arg> required,
                      const char* missing, Call call) {
    Json::Value root;
    switch (json(f, params, check, required, &root)) {
    case Read::NotJson:
        return QString();
    case Read::Missing:
        return missing;
    case Read::Ok:
        break;
    }
    return call(*f.m_pPlayWnd, root);
}

}  // namespace

MainFrameCommandTable MainFrameCommandFamilies::Device() {
    static const MainFrameCommand kCommands[] = {
        {"StartTalk",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = deviceCommand(f, p, "StartTalk",
                               {{"rtspUrl", Kind::Text}, {"isEncrypt", Kind::Flag}, {"psk", Kind::Text}}, "-1",
                               [](strovin& w, J o) {
                                   return decimal(w.StartTalk(text(o, "rtspUrl"), flag(o, "isEncrypt"), text(o, "psk")));
                               });
         },
         false},
        {"StartQXTalk",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = deviceCommand(f, p, "StartQXTalk",
                               {{"deviceSN", Kind::Text},
                                {"channelID", Kind::Integer},
                                {"isTalkWithChannel", Kind::Flag},
                                {"isAutoDecideParam", Kind::Flag}},
                               "-1", [](strovin& w, J o) {
                                   return decimal(w.StartQXTalk(text(o, "deviceSN"), integer(o, "channelID"),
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
             r = deviceCommand(f, p, "QXPTZControl",
                               {{"deviceSN", Kind::Text},
                                {"channelID", Kind::Integer},
                                {"PTZCommand", Kind::Integer},
                                {"step", Kind::Integer},
                                {"isStop", Kind::Flag}},
                               "", [](strovin& w, J o) {
                                   w.QXPTZControl(text(o, "deviceSN"), integer(o, "channelID"),
                                                  integer(o, "PTZCommand"), integer(o, "step"), flag(o, "isStop"));
                                   return QString();
                               });
         },
         false},
        {"QueryQXRecordFile",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = deviceCommand(f, p, "queryQXRecordFile",
                               {{"deviceSN", Kind::Text},
                                {"channelID", Kind::Integer},
                                {"recordFileType", Kind::Integer},
                                {"startTime", Kind::Integer},
                                {"endTime", Kind::Integer},
                                {"waitTime", Kind::Integer}},
                               "", [](strovin& w, J o) {
                                   w.queryQXRecordFile(text(o, "deviceSN"), integer(o, "channelID"),
                                                       integer(o, "recordFileType"), integer(o, "startTime"),
                                                       integer(o, "endTime"), integer(o, "waitTime"));
                                   return QString();
                               });
         },
         false},
        {"InitDeviceAccount",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = deviceCommand(
                 f, p, "InitDeviceAccount", {{"deviceSN", Kind::Text}, {"strPwd", Kind::Text}, {"class", Kind::Text}},
                 "false", [](strovin& w, J o) {
                     // E-mail only with a phone; a phone alone goes with an empty e-mail.
                     QString phone, email;
                     if (CommandJson::has(o, "strPhone")) {
                         if (!optional(o, "InitDeviceAccount", {"strPhone", Kind::Text}) ||
                             !optional(o, "InitDeviceAccount", {"strEmail", Kind::Text}))
                             return QString("false");
                         phone = text(o, "strPhone");
                         email = text(o, "strEmail");
                     }
                     return QString(w.InitDeviceAccount(text(o, "class"), text(o, "deviceSN"), text(o, "strPwd"),
                                                        phone, email)
                                        ? "true"
                                        : "false");
                 });
         },
         false},
        {"UpgradeDevice",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = deviceCommand(f, p, "upgradeDevice",
                               {{"deviceSN", Kind::Text}, {"userName", Kind::Text}, {"password", Kind::Text}}, "",
                               [](strovin& w, J o) {
                                   w.upgradeDevice(text(o, "deviceSN"), text(o, "userName"), text(o, "password"));
                                   return QString();
                               });
         },
         false},
        {"QueryUpgradeProcess",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = deviceCommand(f, p, "queryUpgradeProcess",
                               {{"deviceSN", Kind::Text}, {"userName", Kind::Text}, {"password", Kind::Text}}, "",
                               [](strovin& w, J o) {
                                   w.queryUpgradeProcess(text(o, "deviceSN"), text(o, "userName"), text(o, "password"));
                                   return QString();
                               });
         },
         false},
        {"SetSubscribe",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = deviceCommand(f, p, "SetSubscribe",
                               {{"strDeviceName", Kind::Text},
                                {"strAccount", Kind::Text},
                                {"strDomain", Kind::Text},
                                {"deviceSN", Kind::Text},
                                {"iChannelCount", Kind::Integer},
                                {"bOpen", Kind::Flag}},
                               "", [](strovin& w, J o) {
                                   w.SetSubscribe(text(o, "strDeviceName"), text(o, "strAccount"),
                                                  text(o, "strDomain"), text(o, "deviceSN"),
                                                  integer(o, "iChannelCount"), flag(o, "bOpen"));
                                   return QString();
                               });
         },
         false},
        {"QueryQXRecordStatus",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = deviceCommand(f, p, "queryQXRecordStatus",
                               {{"deviceSN", Kind::Text},
                                {"channelID", Kind::Integer},
                                {"recordFileType", Kind::Integer},
                                {"Time", Kind::Integer},
                                {"waitTime", Kind::Integer}},
                               "", [](strovin& w, J o) {
                                   w.queryQXRecordStatus(text(o, "deviceSN"), integer(o, "channelID"),
                                                         integer(o, "recordFileType"), integer(o, "Time"),
                                                         integer(o, "waitTime"));
                                   return QString();
                               });
         },
         false},
        {"VerifyCrypt",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = deviceCommand(f, p, "verifyCrypt", {{"srcString", Kind::Text}, {"key", Kind::Text}}, "",
                               [](strovin& w, J o) { return w.verifyCrypt(text(o, "srcString"), text(o, "key")); });
         },
         false},
        {"DecryptCloudPicture",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = deviceCommand(f, p, "DecryptPicture",
                               {{"url", Kind::Text}, {"class", Kind::Text}, {"key", Kind::Text}, {"sn", Kind::Text}},
                               "", [&](strovin&, J o) {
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
