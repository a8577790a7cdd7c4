#include "QClientHost.h"

#include "ClientPaths.h"
#include "LanguageUpdateCheck.h"
#include "MultiLanguageConfig.h"
#include "QLocalData.h"
#include "QWebBrowser/PageScript.h"
#include "SingleApplication.h"
#include "WebWindows.h"

#include <QAbstractButton>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QSaveFile>
#include <QSharedMemory>
#include <QTimer>
#include "CheckedJson.h"

#include <json/writer.h>

#include <cstdio>

namespace {

// Processes events until `done` says so or `ms` have passed; true when done.
template <typename Done>
bool processEventsFor(int ms, Done done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() >= ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A first start finds no settings: it leaves the file with the keys a user
// fills in, empty, so that its layout need not be guessed. The program's
// other settings keep their defaults until something writes them. Written
// whole or not at all: a full disk must not leave an empty file that the
// next start reads as damaged. Why it could not be made; empty when made.
QString writeSettingsTemplate(const QString& path) {
    Json::Value settings(Json::objectValue);
    settings["url"]["Domain"] = "";
    settings["url"]["Server"] = "";
    const QString folder = QFileInfo(path).path();
    const QString unusable = ClientPaths::whyUnusable(folder);
    if (!unusable.isEmpty())
        return unusable;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(QByteArray::fromStdString(Json::StyledWriter().write(settings))) >= 0 &&
        file.commit())
        return QString();
    return file.errorString();
}

// Why the settings file that Read refused cannot be used.
QString whySettingsUnread(const QString& path) {
    if (QFileInfo(path).isDir())
        return QCoreApplication::translate("QClientHost", "it is a folder");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return QString();
}

// A prompt's words on the terminal (and in the log) too, for a start from a
// terminal, in the program's own line form.
void tellTerminal(const QString& text) {
    std::fprintf(stderr, "quentor: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

}  // namespace

QClientHost* QClientHost::GetInstance() {
    static QClientHost host;
    return &host;
}

QClientHost::QClientHost()
    : m_pSharedMemory(new QSharedMemory("TavrinPro", this)), m_pLocalData(new QLocalData(this)) {}

QClientHost::~QClientHost() = default;

void QClientHost::readSettings() {
    if (m_bSettingsRead)
        return;
    m_bSettingsRead = true;
    if (m_strSettingsFile.isEmpty())
        m_strSettingsFile = ClientPaths::writableFile("LocalSetting.json", QCoreApplication::applicationDirPath());
    const QString& file = m_strSettingsFile;
    if (!QFileInfo::exists(file)) {
        const QString why = writeSettingsTemplate(file);
        if (!why.isEmpty()) {
            m_strSettingsProblem = tr("The settings file %1 cannot be made (%2). Start quentor with XDG_CONFIG_HOME "
                                      "or HOME naming a folder it can write in.")
                                       .arg(file, why);
            return;
        }
    }
    if (m_pLocalData->Read(file))
        return;
    const QString why = whySettingsUnread(file);
    if (!why.isEmpty())
        m_strSettingsProblem =
            tr("The settings file %1 cannot be read (%2). Make it a file quentor can read, then start quentor again.")
                .arg(file, why);
    else if (QFileInfo(file).size() == 0)
        m_strSettingsProblem =
            tr("The settings file %1 is empty. Remove it, and quentor writes one to fill in at its next start.").arg(file);
    else
        m_strSettingsProblem = tr("The settings file %1 is not valid JSON. Correct it, or move it away and quentor "
                                  "writes one to fill in at its next start.")
                                   .arg(file);
}

void QClientHost::CheckLanguageUpdate() {
    readSettings();
    m_pLanguageCheck = std::make_unique<LanguageUpdateCheck>(m_pLocalData, MultiLanguageConfig::GetInstance(),
                                                             ClientPaths::tempDir());
    m_pLanguageCheck->CheckLanguageUpdate();
}

void QClientHost::OnDownloadFished(QString strUrl, int iResult) {
    if (m_pLanguageCheck)
        m_pLanguageCheck->OnDownloadFished(strUrl, iResult);
}

QString QClientHost::pageUrl(const QString& page) {
    // A missing or non-text host gives an address that fails to load.
    return "https://" + server() + "/online/mac1.0/" + page;
}

bool QClientHost::firstInstall() {
    const Json::Value& value = m_pLocalData->GetValue("config/firstinstall");
    return value.isConvertibleTo(Json::booleanValue) && CheckedJson::BoolOr(value);
}

QString QClientHost::server() {
    const Json::Value& domain = m_pLocalData->GetValue("url/Domain");
    return domain.isString() ? QString::fromStdString(CheckedJson::TextOr(domain)) : QString();
}

bool QClientHost::serverSet() { return !server().isEmpty(); }

bool QClientHost::InitMainFrame(SingleApplication* app) {
    if (m_pMainFrame || m_pFactory == nullptr)
        return false;
    readSettings();
    if (!m_strSettingsProblem.isEmpty()) {
        showStartupProblem(m_strSettingsProblem);
        return false;
    }
    // Without a server every page address is empty: no wait for a network
    // that cannot answer.
    if (!serverSet()) {
        ShowNoServerSet();
        return false;
    }
    SetValue("logout", "0");
    m_pMainFrame.reset(m_pFactory->CreateMainFrame(m_pLocalData, this));
    return ExecLoginDlg(app);
}

bool QClientHost::ExecLoginDlg(SingleApplication* app) {
    m_pApp = app;
    m_pLoginDlg.reset(m_pFactory->CreateLoginDialog(m_pLocalData, this));
    const QString url = pageUrl("login.html");
    const bool first = firstInstall();
    qDebug() << "[Client] Login Dialog Url: " << url;
    m_pLoginDlg->LoadUrl(url);
    LoginWindow* login = m_pLoginDlg.get();
    // A load error ends the wait as it comes (a refused connection, a
    // refused certificate): nothing more will load.
    const bool loaded = processEventsFor(first ? m_intervals.loginLoadFirstInstall : m_intervals.loginLoad,
                                         [login] { return login->m_bLoadFinished || !login->m_bLoadSucceeded; });
    if (loaded && !login->m_strCertificateError.isEmpty()) {
        showStartupProblem(tr("The cloud server %1 showed a certificate that is not trusted (%2), so no sign-in page "
                              "was loaded (\"Domain\" under \"url\" in %3).")
                               .arg(server(), login->m_strCertificateError, m_strSettingsFile));
        return false;
    }
    if (!loaded || !login->m_bLoadSucceeded) {
        ShowNetWorkError();
        return false;
    }
    processEventsFor(first ? m_intervals.showDelayFirstInstall : m_intervals.showDelay, [] { return false; });
    if (m_pApp)
        m_pApp->SetActivationWindow(login->activationWindow());
    login->RunJavaScript(PageScript::message("Login", ""), true);
    connect(login, &LoginWindow::SgnLoginComplete, this, &QClientHost::OnLoginComplete);
    connect(login, &LoginWindow::SgnLoginCanceled, this, &QClientHost::OnLoginCanceled);
    login->show();
    return true;
}

void QClientHost::ShowNetWorkError() {
    showStartupProblem(tr("Network is not good, please check network!") + " " +
                       tr("No sign-in page came from the cloud server %1 (\"Domain\" under \"url\" in %2).")
                           .arg(server(), m_strSettingsFile));
}

void QClientHost::ShowNoServerSet() {
    const QString what = domainHoldsOtherThanText()
                             ? tr("\"Domain\" under \"url\" in %1 is not text. Set it to the cloud server's host name "
                                  "(with a port if it needs one), then start quentor again.")
                             : tr("No cloud server is set. Set \"Domain\" under \"url\" (the server's host name, "
                                  "with a port if it needs one) in %1, then start quentor again.");
    showStartupProblem(what.arg(m_strSettingsFile));
}

bool QClientHost::domainHoldsOtherThanText() const {
    const Json::Value& url = m_pLocalData->FindValue("url");
    if (url.isNull())
        return false;
    if (!url.isObject())
        return true;
    const Json::Value& domain = m_pLocalData->FindValue("url/Domain");
    return !domain.isNull() && !domain.isString();
}

void QClientHost::showStartupProblem(const QString& text) {
    tellTerminal(text);
    ShowPrompt(text);
}

void QClientHost::ShowPrompt(const QString& text) {
    QMessageBox box;
    box.setIcon(QMessageBox::NoIcon);
    box.setIconPixmap(QPixmap(":/skin/bin/skin/72x72.png"));
    box.setWindowTitle(tr("Prompt"));
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(tr("OK"));
    box.setFont(QFont("Arial", 16, 25));
    const Json::Value& icon = m_pLocalData->GetValue("skin/trayIcon");
    if (icon.isString())
        box.setWindowIcon(QIcon(QCoreApplication::applicationDirPath() + QString::fromStdString(CheckedJson::TextOr(icon))));
    emit networkErrorShowing();
    box.exec();
}

void QClientHost::ReleaseWindows() {
    m_pLoginDlg.reset();
    m_pMainFrame.reset();
}

bool QClientHost::IsSharedMemoryInUse() {
    for (int i = 0; i < 2; ++i)
        if (m_pSharedMemory->attach(QSharedMemory::ReadOnly))
            m_pSharedMemory->detach();
    if (!m_pSharedMemory->create(1, QSharedMemory::ReadWrite))
        return true;
    return false;
}

QString QClientHost::GetValue(const QString& key) {
    const auto it = m_mapRuntime.find(key);
    return it == m_mapRuntime.end() ? QString() : it->second;
}

void QClientHost::SetValue(const QString& key, const QString& value) {
    m_mapRuntime[key] = value;
    emit SgnChanged(key);
}

void QClientHost::OnLoginComplete() {
    MainFrameWindow* main = m_pMainFrame.get();
    connect(main, &MainFrameWindow::SgnLoadComplete, this, &QClientHost::OnLoadComplete, Qt::QueuedConnection);
    connect(main, &MainFrameWindow::SgnGetDevlistFinished, this, &QClientHost::OnGetDevlistFinished, Qt::QueuedConnection);
    connect(main, &MainFrameWindow::SgnLoadError, this, &QClientHost::OnLoadError, Qt::QueuedConnection);
    m_bDevlistArrived = false;
    main->LoadUrl(pageUrl("index.html"));
    main->InitWebDialogs();
    QTimer::singleShot(m_intervals.loginTimeout, this, &QClientHost::OnLoginTimeout);
}

void QClientHost::OnLoginTimeout() {
    if (m_bDevlistArrived || !m_pLoginDlg || !m_pMainFrame)
        return;
    m_pLoginDlg->RunJavaScript("loginTimeout()", true);
    m_pMainFrame->StopLoading();
}

void QClientHost::OnLoginCanceled() {
    if (m_pMainFrame)
        m_pMainFrame->StopLoading();
}

void QClientHost::OnGetDevlistFinished() {
    m_bDevlistArrived = true;
    if (m_pLoginDlg)
        m_pLoginDlg->hide();
    if (m_pApp)
        m_pApp->SetActivationWindow(m_pMainFrame->activationWindow());
    m_pMainFrame->SetApplication(m_pApp);
    m_pMainFrame->ShowOnPrimaryScreen();
}

void QClientHost::OnLoadComplete(int) {
    if (sender() != m_pMainFrame.get() || !firstInstall())
        return;
    processEventsFor(m_intervals.firstPageSettle, [] { return false; });
    m_pLocalData->SetValueFromJson("config/firstinstall", "0");
    m_pLocalData->Save();
}

void QClientHost::OnLoadError(int, QString, QString) {}
