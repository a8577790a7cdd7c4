#include "MainDialog.h"

#include "HttpDownload/HttpDownLoadManager.h"
#include "ClientPaths.h"
#include "LocalFileCommands.h"
#include "LocalFolders.h"
#include "QLocalData.h"
#include "QWebBrowser/PageScript.h"
#include "QWebBrowser/QWebBrowser.h"
#include "ToolBarWidget.h"

#include <QSound>
#include <QVBoxLayout>

#include <cstdlib>

struct MainDialog::Command {
    const char* name;
    void (*run)(MainDialog& dialog, const QString& params, QString& reply);
};

// The commands of the base set that the web dialogs do not share; the shared
// ones follow (SharedWebCommands).
const MainDialog::Command MainDialog::kCommands[] = {
    {"MoveFrame",
     [](MainDialog& d, const QString& p, QString&) {
         SharedWebCommands::MoveFrame(d, p, SharedWebCommands::MoveBounds::WholeDesktop);
     }},
    {"UserPixUpdate", [](MainDialog& d, const QString& p, QString&) { d.userPixUpdate(p); }},
    {"UserNameUpdate", [](MainDialog& d, const QString& p, QString&) { d.ui.wgtToolBar->SetUserName(p); }},
    {"NewMessge", [](MainDialog& d, const QString&, QString&) { d.ui.wgtToolBar->SetHasMessage(true); }},
    {"NoMessage", [](MainDialog& d, const QString&, QString&) { d.ui.wgtToolBar->SetHasMessage(false); }},
    {"NewSettings", [](MainDialog& d, const QString&, QString&) { d.ui.wgtToolBar->SetHasSettings(true); }},
    {"NoSettings", [](MainDialog& d, const QString&, QString&) { d.ui.wgtToolBar->SetHasSettings(false); }},
    {"headShow", [](MainDialog& d, const QString&, QString&) { d.ui.wgtToolBar->show(); }},
    {"headHide", [](MainDialog& d, const QString&, QString&) { d.ui.wgtToolBar->hide(); }},
    {"DisableTitle",
     [](MainDialog& d, const QString&, QString&) {
         d.ui.wgtToolBar->setEnabled(false);
         d.SetMovable(&d, false);
     }},
    {"EnableTitle",
     [](MainDialog& d, const QString&, QString&) {
         d.ui.wgtToolBar->setEnabled(true);
         d.SetMovable(&d, true);
     }},
    {"PlaySound", [](MainDialog&, const QString& p, QString&) { QSound::play(p); }},
    {"GetLocalFileList",
     [](MainDialog& d, const QString& p, QString& r) {
         r = LocalFileCommands::GetLocalFileList(p, true, LocalFolders::PageFolders(d.m_pLocalData));
     }},
    {"GetPicDataByPath",
     [](MainDialog& d, const QString& p, QString& r) {
         r = LocalFileCommands::GetPicDataByPath(p, LocalFolders::PageFolders(d.m_pLocalData));
     }},
};

MainDialog::MainDialog(QLocalData* pData, QRuntimeData* pRuntimeData, QWidget* parent)
    : StyledDialog(parent), m_pLocalData(pData), m_pRuntimeData(pRuntimeData) {
    Q_ASSERT(pData != nullptr && pRuntimeData != nullptr);
    if (pData == nullptr || pRuntimeData == nullptr)
        std::abort();  // a programming error: every web window gets both stores
    if (objectName().isEmpty())
        setObjectName("MainDialog");
    resize(567, 488);
    setWindowTitle("quentor");
    ui.verticalLayout = new QVBoxLayout(this);
    ui.verticalLayout->setObjectName("verticalLayout");
    ui.verticalLayout->setSpacing(0);
    ui.verticalLayout->setContentsMargins(0, 0, 0, 0);
    ui.wgtToolBar = new ToolBarWidget(this);
    ui.wgtToolBar->setObjectName("wgtToolBar");
    ui.wgtToolBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ui.wgtToolBar->setMinimumSize(0, 60);
    ui.wgtToolBar->setMaximumSize(16777215, 60);
    ui.verticalLayout->addWidget(ui.wgtToolBar);
    ui.web = new QWebBrowser(this);
    ui.web->setObjectName("web");
    ui.web->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui.verticalLayout->addWidget(ui.web);

    connect(ui.web, &QWebBrowser::SgnCanClose, this, &MainDialog::OnWebCanClose, Qt::QueuedConnection);
    connect(ui.web, &QWebBrowser::SgnLoadEnd, this, &MainDialog::SgnLoadComplete, Qt::QueuedConnection);
    connect(ui.web, &QWebBrowser::SgnLoadError, this, &MainDialog::SgnLoadError, Qt::QueuedConnection);
    connect(this, &StyledDialog::SignalIsMoving, this, &MainDialog::OnWindowMoved);

    SharedWebCommands::AttachBrowser(*this, *ui.web, *this, pData);
    newPictureDownloader();
}

MainDialog::~MainDialog() {
    delete m_pDownloadMgr;
}

void MainDialog::newPictureDownloader() {
    m_pDownloadMgr = new HttpDownLoadManager(this);
    m_pDownloadMgr->SetSavePath(ClientPaths::userPictureFile());
    connect(m_pDownloadMgr, &HttpDownLoadManager::SignalDownloadFinished, this, &MainDialog::OnUserPicDownloadFished);
}

void MainDialog::userPixUpdate(const QString& text) {
    if (text.contains("https://") || text.contains("http://")) {
        if (m_pDownloadMgr) {
            disconnect(m_pDownloadMgr, nullptr, this, nullptr);
            delete m_pDownloadMgr;
        }
        newPictureDownloader();
        m_pDownloadMgr->StartDownload(text);
    } else if (text == "img/avatar.png") {
        ui.wgtToolBar->SetUserPic("avatar.png", true);
    } else {
        ui.wgtToolBar->SetUserPic(text, false);
    }
}

int MainDialog::LoadUrl(QString strUrl) {
    ui.web->LoadUrl(strUrl);
    return 0;
}

void MainDialog::RunJavaScript(QString strJS, bool mainFrame) {
    ui.web->RunJavaScript(strJS, mainFrame);
}

void MainDialog::OnWebCanClose() {
    close();
}

void MainDialog::OnUserPicDownloadFished(QString, int iResult) {
    ui.wgtToolBar->SetUserPic(iResult == 0 ? "UserDefined.jpg" : "avatar.png", true);
}

void MainDialog::OnWindowMoved(bool bMoving) {
    RunJavaScript(PageScript::message("MoveFrame", bMoving ? "Start" : "Stop"), true);
}

void MainDialog::OnQuery(const QString& strName, const QString& strParams, QString& strRet) {
    for (const Command& command : kCommands)
        if (strName == command.name) {
            command.run(*this, strParams, strRet);
            return;
        }
    SharedWebCommands::Run(*this, strName, strParams, strRet);
}
