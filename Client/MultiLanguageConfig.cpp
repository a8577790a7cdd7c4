#include "MultiLanguageConfig.h"

#include "CSettingsFile.h"
#include "ClientPaths.h"

namespace {
MultiLanguageConfig* g_language = nullptr;

// The table arrives with a downloaded pack: its count is read as at most
// this many languages, not up to 2^31 look-ups.
constexpr int kMostLanguages = 256;

// A translation file the pack names lies directly in its folder: a name
// with a separator or a dot-dot part is read as no file.
QString fileInFolder(const QString& name) {
    if (name.contains('/') || name.contains('\\') || name.contains("..") || name == ".")
        return QString();
    return name;
}
}  // namespace

MultiLanguageConfig* MultiLanguageConfig::GetInstance() {
    if (g_language == nullptr)
        g_language = new MultiLanguageConfig(ClientPaths::languageDir());
    return g_language;
}

void MultiLanguageConfig::DeleteInstance() {
    delete g_language;
    g_language = nullptr;
}

MultiLanguageConfig::MultiLanguageConfig(const QString& languageDir)
    : m_strLanguageDir(languageDir), m_pSettingsFile(new CSettingsFile(languageDir + "/Settings.ini")) {
    CSettingsFile& ini = *m_pSettingsFile;
    m_strVersion = ini.GetString("Version", "Version", QString());
    m_nLanguageCount = qBound(0, ini.GetInt("Language", "LanguageCount", 0), kMostLanguages);
    m_nCurrentLanguage = ini.GetInt("Language", "CurrentLanguage", 1);
    int position = 1;
    for (int i = 1; i <= m_nLanguageCount; ++i) {
        const int index = ini.GetInt("Language", QString("LanguageIndex%1").arg(i), 1);
        m_mapLanguageName[index] = ini.GetString("Language", QString("LanguageName%1").arg(i), QString());
        if (index == m_nCurrentLanguage)
            position = i;
    }
    auto file = [&](const char* key) {
        return fileInFolder(ini.GetString("Language", QString(key).arg(position), QString()));
    };
    m_strAppLanFile = m_strLanguageDir + "/" + file("AppLanFile%1");
    m_strVideoComponentLanFile = m_strLanguageDir + "/" + file("VideoComponentLanFile%1");
    m_strSmartwndLanFile = m_strLanguageDir + "/" + file("SmartwndLanFile%1");
    m_strJSLanFile = file("JSLanFile%1");
}

MultiLanguageConfig::~MultiLanguageConfig() = default;

void MultiLanguageConfig::SaveCurrentLanguage() { m_pSettingsFile->SetInt("Language", "CurrentLanguage", m_nCurrentLanguage); }

VersionUpdateConfig* VersionUpdateConfig::GetInstance() {
    static VersionUpdateConfig* instance = new VersionUpdateConfig(ClientPaths::tempDir() + "/Version.ini");
    return instance;
}

VersionUpdateConfig::VersionUpdateConfig(const QString& versionFile) : m_pSettingsFile(new CSettingsFile(versionFile)) {
    m_strVersion = m_pSettingsFile->GetString("Version", "Version", QString());
    m_strValue = m_pSettingsFile->GetString("Version", "Value", QString());
}

VersionUpdateConfig::~VersionUpdateConfig() = default;
