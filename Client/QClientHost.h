// The start-up host: reads the settings, starts the language-pack check,
// creates the main and login windows, waits for the login page and hands
// over from the login to the main window. Also the run-time store.
#pragma once

#include "QRuntimeData.h"
#include "StartupIntervals.h"

#include <QString>
#include <map>
#include <memory>

class LanguageUpdateCheck;
class QLocalData;
class LoginWindow;
class MainFrameWindow;
class QSharedMemory;
class SingleApplication;
class WebWindowFactory;

class QClientHost : public QRuntimeData {
    Q_OBJECT
public:
    static QClientHost* GetInstance();

    QClientHost();
    ~QClientHost() override;

    // Where the windows come from (the web shell's, or a test's doubles).
    void SetWindowFactory(WebWindowFactory* factory) { m_pFactory = factory; }
    void SetIntervals(const StartupIntervals& intervals) { m_intervals = intervals; }
    // The settings file; by default the user's writable copy of the installed one.
    void SetSettingsFile(const QString& path) { m_strSettingsFile = path; }

    void CheckLanguageUpdate();
    bool InitMainFrame(SingleApplication* app);
    bool ExecLoginDlg(SingleApplication* app);
    void ShowNetWorkError();
    // No cloud server in the settings: says what to set and where.
    void ShowNoServerSet();
    void ReleaseWindows();
    int GetCryptServerPort() const { return 0; }
    bool IsSharedMemoryInUse();

    QString GetValue(const QString& key) override;
    void SetValue(const QString& key, const QString& value) override;

    QLocalData* localData() const { return m_pLocalData; }
    LoginWindow* loginDialog() const { return m_pLoginDlg.get(); }
    MainFrameWindow* mainFrame() const { return m_pMainFrame.get(); }

signals:
    // A start-up box (the network error, no server set) is about to show
    // (tests close it).
    void networkErrorShowing();

public slots:
    void OnLoadComplete(int nCode);
    void OnLoadError(int nCode, QString strUrl, QString strErrorText);
    void OnDownloadFished(QString strUrl, int iResult);
    void OnLoginComplete();
    void OnLoginCanceled();
    void OnGetDevlistFinished();
    void OnLoginTimeout();

private:
    QString pageUrl(const QString& page);
    bool firstInstall();
    // The cloud server's host ("url/Domain"); empty when unset or not text.
    QString server();
    bool serverSet();
    // "url" or "url/Domain" is there but of another kind than an object or text.
    bool domainHoldsOtherThanText() const;
    void ShowPrompt(const QString& text);
    // A start-up box whose words go to the terminal and the log too.
    void showStartupProblem(const QString& text);
    // Reads the settings file, first making it from the template when it is
    // missing; what stops the start when it cannot be made or read goes to
    // m_strSettingsProblem.
    void readSettings();

    std::unique_ptr<LoginWindow> m_pLoginDlg;
    std::unique_ptr<MainFrameWindow> m_pMainFrame;
    QSharedMemory* m_pSharedMemory;
    QLocalData* m_pLocalData;
    std::map<QString, QString> m_mapRuntime;
    std::unique_ptr<LanguageUpdateCheck> m_pLanguageCheck;
    bool m_bDevlistArrived = false;
    SingleApplication* m_pApp = nullptr;
    WebWindowFactory* m_pFactory = nullptr;
    StartupIntervals m_intervals;
    QString m_strSettingsFile;
    bool m_bSettingsRead = false;
    QString m_strSettingsProblem;  // the settings file cannot be made, read or parsed
};
