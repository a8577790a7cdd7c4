// The language table of the installed pack ("Language/Settings.ini"): the
// current language and the paths of its translation files.
#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <memory>

class CSettingsFile;

class MultiLanguageConfig : public QObject {
    Q_OBJECT
public:
    // The instance on the program's writable language folder
    // (ClientPaths::languageDir()), loaded on first use.
    static MultiLanguageConfig* GetInstance();
    static void DeleteInstance();

    // Loads the table of `languageDir` + "/Settings.ini".
    explicit MultiLanguageConfig(const QString& languageDir);
    ~MultiLanguageConfig() override;

    void SaveCurrentLanguage();

    QString m_strVersion;
    int m_nLanguageCount = 0;
    int m_nCurrentLanguage = 1;
    std::map<int, QString> m_mapLanguageName;
    QString m_strAppLanFile;
    QString m_strVideoComponentLanFile;
    QString m_strSmartwndLanFile;
    QString m_strJSLanFile;
    QString m_strLanguageDir;
    std::unique_ptr<CSettingsFile> m_pSettingsFile;
};

// The version file the cloud publishes ("Temp/Version.ini").
class VersionUpdateConfig : public QObject {
    Q_OBJECT
public:
    // The instance on ClientPaths::tempDir() + "/Version.ini", read once.
    static VersionUpdateConfig* GetInstance();

    explicit VersionUpdateConfig(const QString& versionFile);
    ~VersionUpdateConfig() override;

    QString m_strVersion;
    QString m_strValue;
    std::unique_ptr<CSettingsFile> m_pSettingsFile;
};
