// Directory choosers, folders and files opened with the desktop's handler,
// downloads, start at log-in, the push client and the language commands.
#include "MainFrameCommands.h"

#include "DesktopLaunch.h"
#include "LocalFolders.h"
#include "MultiLanguageConfig.h"
#include "PageSettingKeys.h"
#include "QLocalData.h"
#include "QMainFrame.h"

#include <QFile>
#include <QFileDialog>
#include <QMimeDatabase>
#include <QUrl>

using namespace MainFrameArgs;

namespace {

QString setting(QLocalData* settings, const char* group, const char* name) {
    return CommandJson::text(settings->GetValue(group), name);
}

QString chooseDirectory(QMainFrame& f, const QString& start) {
    const QString chosen = QFileDialog::getExistingDirectory(&f, QMainFrame::tr("Open Directory"), start,
                                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // The page stores the user's choice with "SetLocal"; only a choice made here.
    PageSettingKeys::UserChoseFolder(chosen);
    return chosen;
}

QString exploreDirectory(const QString& path) {
    if (!QTools::IsDir(path))
        return CommandJson::code(10002);
    desktoplaunch::openUrl(QUrl::fromLocalFile(path));
    return CommandJson::code(0);
}

// Pictures and videos only, by both their name and their content: a page
// can download any file ("DownloadFile"), and opening a script or desktop
// entry with the desktop's handler would run it.
bool isPictureOrVideo(const QString& path) {
    const QMimeDatabase mime;
    for (const QMimeType& type : {mime.mimeTypeForFile(path, QMimeDatabase::MatchExtension),
                                  mime.mimeTypeForFile(path, QMimeDatabase::MatchContent)}) {
        const QString name = type.name();
        if (!name.startsWith("image/") && !name.startsWith("video/"))
            return false;
    }
    return true;
}

}  // namespace

MainFrameCommandTable MainFrameCommandFamilies::Path() {
    static const MainFrameCommand kCommands[] = {
        {"OpenPicturePathDialog", [](QMainFrame& f, const QString&, QString& r) { r = chooseDirectory(f, setting(f.m_pLocalData, "config", "picturePath")); },
         false},
        {"OpenRecordPathDialog", [](QMainFrame& f, const QString&, QString& r) { r = chooseDirectory(f, setting(f.m_pLocalData, "config", "recordPath")); },
         false},
        {"ExplorePicturePath", [](QMainFrame& f, const QString&, QString& r) { r = exploreDirectory(setting(f.m_pLocalData, "config", "picturePath")); },
         false},
        {"ExploreRecordPath", [](QMainFrame& f, const QString&, QString& r) { r = exploreDirectory(setting(f.m_pLocalData, "config", "recordPath")); },
         false},
        {"clearStorage", [](QMainFrame& f, const QString& p, QString&) { f.RunJavaScript(pageCall("clearStorage", p)); },
         false},
        {"DownloadPicture",
         [](QMainFrame& f, const QString& p, QString& r) {
             const QString file = QFileDialog::getSaveFileName(&f, QMainFrame::tr("Save"),
                                                               setting(f.m_pLocalData, "config", "picturePath"),
                                                               "Config Files (*.jpg)");
             if (file.isEmpty())
                 return;
             Json::Value root;
             const Read read = json(f, p, nullptr, {{"imgurl", Kind::Text}}, &root);
             if (read == Read::NotJson)
                 r = CommandJson::kFailed;
             else if (read == Read::Ok)
                 f.m_tools.DownloadPicture(CommandJson::text(root, "imgurl").toUtf8(), file);
         },
         false},
        {"DownloadFile",
         [](QMainFrame& f, const QString& p, QString& r) {
             Json::Value root;
             const Read read = json(f, p, nullptr, {{"imgurl", Kind::Text}, {"path", Kind::Text}}, &root);
             if (read == Read::NotJson)
                 r = CommandJson::kFailed;
             else if (read == Read::Ok)
                 f.m_tools.DownloadFile(CommandJson::text(root, "imgurl"), CommandJson::text(root, "path"),
                                        LocalFolders::DownloadFolders(f.m_pLocalData));
         },
         false},
        {"SetAutoStart", [](QMainFrame& f, const QString& p, QString&) { f.m_tools.SetAutoStart(number(p) != 0); },
         false},
        {"OpenFileByPath",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = answer(f, p, nullptr, {{"strFileName", Kind::Text}}, QString(), CommandJson::code(10001), [](J root) {
                 const QString path = text(root, "strFileName");
                 if (!QFile::exists(path))
                     return CommandJson::code(10002);
                 if (!isPictureOrVideo(path))
                     return CommandJson::code(-1);
                 desktoplaunch::openUrl(QUrl::fromLocalFile(path));
                 return CommandJson::code(0);
             });
         },
         false},
        {"GetDiskFreeSpace",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = answer(f, p, nullptr, {{"strDisk", Kind::Text}}, CommandJson::code(10004), CommandJson::code(10001),
                        [](J) {
                            Json::Value extra;
                            extra["freeDiskSpace"] = 0;  // the disk is not examined
                            return CommandJson::code(0, extra);
                        });
         },
         false},
        {"SetPushMsgAddress",
         [](QMainFrame& f, const QString& p, QString&) {
             if (!f.m_bPushStarted)
                 f.StartPushClient(f.m_pLocalData, p);
         },
         false},
        {"SetCurLanIndex",
         [](QMainFrame&, const QString& p, QString&) {
             MultiLanguageConfig* language = MultiLanguageConfig::GetInstance();
             language->m_nCurrentLanguage = number(p);
             language->SaveCurrentLanguage();
         },
         false},
        {"GetCurLanIndex",
         [](QMainFrame&, const QString&, QString& r) {
             r = decimal(MultiLanguageConfig::GetInstance()->m_nCurrentLanguage);
         },
         false},
        {"GetLanguageName",
         [](QMainFrame&, const QString&, QString& r) {
             Json::Value names;
             Json::ArrayIndex n = 0;
             for (const auto& entry : MultiLanguageConfig::GetInstance()->m_mapLanguageName) {
                 names[n]["Index"] = entry.first;
                 names[n++]["Name"] = entry.second.toStdString();
             }
             r = CommandJson::compact(names);
         },
         false},
        {"GetJSLanguageFile",
         [](QMainFrame& f, const QString&, QString& r) {
             const QString folder = QString("%1%2%3%4%5").arg("https://", setting(f.m_pLocalData, "url", "Domain"), "/online/mac1.0/",
                                                              "LanguageUpdate/", "JSLanguage");
             r = QString("%1/%2").arg(folder, MultiLanguageConfig::GetInstance()->m_strJSLanFile);
         },
         false},
    };
    return commandTable(kCommands);
}
