// The language-pack check of every start: the published version file is
// fetched; when its version differs from the installed pack's, the pack is
// fetched, checked and installed for the next start.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

class HttpDownLoadManager;
class MultiLanguageConfig;
class QLocalData;
class VersionUpdateConfig;

class LanguageUpdateCheck : public QObject {
    Q_OBJECT
public:
    // `settings` gives "url/Domain"; `language` is the installed table;
    // downloads land in `tempDir`.
    LanguageUpdateCheck(QLocalData* settings, MultiLanguageConfig* language, QString tempDir,
                        QObject* parent = nullptr);
    ~LanguageUpdateCheck() override;

    // Starts the download of the version file; the rest follows its end.
    void CheckLanguageUpdate();

    // The published version file, once it arrived.
    VersionUpdateConfig* publishedVersion() const { return m_version.get(); }

signals:
    // The check ended: `installed` when a new pack was copied into place.
    void checkEnded(bool installed, QString why);

public slots:
    void OnDownloadFished(QString strUrl, int iResult);

private:
    QString updateUrl(const QString& file) const;
    void onPackArrived();

    QLocalData* m_settings;
    MultiLanguageConfig* m_language;
    QString m_tempDir;
    HttpDownLoadManager* m_pDownloader = nullptr;
    std::unique_ptr<VersionUpdateConfig> m_version;
};
