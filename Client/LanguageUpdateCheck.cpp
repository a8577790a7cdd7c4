/*
 * Runs the update as a chain of two downloads driven by the downloader's finished signal.
 * CheckLanguageUpdate requests Version.ini; OnDownloadFished compares its version with the
 * installed one and either ends the check or requests the pack, which onPackArrived installs. The
 * outcome is told through checkEnded.
 */
#include "LanguageUpdateCheck.h"

#include "HttpDownload/HttpDownLoadManager.h"
#include "LanguagePackInstaller.h"
#include "MultiLanguageConfig.h"
#include "QLocalData.h"

#include <QDir>
#include "CheckedJson.h"

LanguageUpdateCheck::LanguageUpdateCheck(QLocalData* settings, MultiLanguageConfig* language, QString tempDir,
                                         QObject* parent)
    : QObject(parent), m_settings(settings), m_language(language), m_tempDir(std::move(tempDir)) {}

// Defined here because the unique_ptr needs the complete VersionUpdateConfig to delete it, and the
// header only declares that class.
LanguageUpdateCheck::~LanguageUpdateCheck() = default;

// The file name must stay readable in the URL, since OnDownloadFished tells the two downloads
// apart by it. A domain setting that is not text leaves the host empty.
QString LanguageUpdateCheck::updateUrl(const QString& file) const {
    const Json::Value& domain = m_settings->GetValue("url/Domain");
    const QString host = domain.isString() ? QString::fromStdString(CheckedJson::TextOr(domain)) : QString();
    return "https://" + host + "/online/mac1.0/LanguageUpdate/" + file;
}

void LanguageUpdateCheck::CheckLanguageUpdate() {
    m_pDownloader = new HttpDownLoadManager(this);
    connect(m_pDownloader, &HttpDownLoadManager::SignalDownloadFinished, this, &LanguageUpdateCheck::OnDownloadFished);
    QDir().mkpath(m_tempDir);
    m_pDownloader->SetSavePath(m_tempDir + "/Version.ini");
    m_pDownloader->StartDownload(updateUrl("Version.ini"));
}

void LanguageUpdateCheck::OnDownloadFished(QString strUrl, int iResult) {
    // Positive values are network errors, negative ones the downloader's own kSaveFailed and
    // kNotWhole.
    if (iResult != 0) {
        emit checkEnded(false, QString("the download of %1 failed (%2)").arg(strUrl).arg(iResult));
        return;
    }
    if (strUrl.contains("Version.ini")) {
        QDir().mkpath(m_tempDir);
        if (!m_version)  // read once per run, as it was downloaded
            m_version = std::make_unique<VersionUpdateConfig>(m_tempDir + "/Version.ini");
        // A file without a version (empty, not an ini file) says nothing
        // about the published pack.
        if (m_version->m_strVersion.isEmpty()) {
            // Dropped so that publishedVersion() gives null and a later check reads the file anew.
            m_version.reset();
            emit checkEnded(false, QString("%1 names no version").arg(strUrl));
            return;
        }
        // Only equality counts: a published version lower than the installed one is fetched too.
        if (m_version->m_strVersion == m_language->m_strVersion) {
            emit checkEnded(false, "the installed pack is current");
            return;
        }
        // The downloader reads its save path when a download ends; Version.ini is already saved by
        // now, so the path can change.
        m_pDownloader->SetSavePath(m_tempDir + "/Language.tar.gz");
        m_pDownloader->StartDownload(updateUrl("Language.tar.gz"));
    } else if (strUrl.contains("Language.tar.gz")) {
        onPackArrived();
    }
}

void LanguageUpdateCheck::onPackArrived() {
    // Without a version file the expected digest is empty, which install refuses.
    const LanguagePackInstaller::Result result = LanguagePackInstaller::install(
        m_tempDir + "/Language.tar.gz", m_version ? m_version->m_strValue : QString(), m_tempDir,
        m_language->m_strLanguageDir);
    // The pack's Settings.ini replaced the installed one: the user's choice
    // of language goes back into it.
    if (result.installed)
        m_language->SaveCurrentLanguage();
    emit checkEnded(result.installed, result.why);
}
