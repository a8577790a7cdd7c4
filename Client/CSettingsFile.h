// One INI file of the program, read and written by group and key.
#pragma once

#include <QString>
#include <memory>

class QSettings;

class CSettingsFile {
public:
    explicit CSettingsFile(const QString& path);
    ~CSettingsFile();

    int GetInt(const QString& group, const QString& key, int def) const;
    qint64 GetInt64(const QString& group, const QString& key, qint64 def) const;
    // A value the INI reader took as a list (it held commas) is joined with ",".
    QString GetString(const QString& group, const QString& key, const QString& def) const;
    bool GetBool(const QString& group, const QString& key, bool def) const;

    void SetString(const QString& group, const QString& key, const QString& value);
    void SetInt64(const QString& group, const QString& key, qint64 value);
    void SetInt(const QString& group, const QString& key, int value);
    void SetBool(const QString& group, const QString& key, bool value);

private:
    std::unique_ptr<QSettings> m_settings;
};
