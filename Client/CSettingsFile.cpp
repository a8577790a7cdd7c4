#include "CSettingsFile.h"

#include <QSettings>
#include <QStringList>

namespace {
QString keyOf(const QString& group, const QString& key) { return group + "/" + key; }
}  // namespace

CSettingsFile::CSettingsFile(const QString& path) : m_settings(new QSettings(path, QSettings::IniFormat)) {
    m_settings->setIniCodec("UTF-8");
}

CSettingsFile::~CSettingsFile() = default;

int CSettingsFile::GetInt(const QString& group, const QString& key, int def) const {
    return m_settings->value(keyOf(group, key), def).toInt();
}

qint64 CSettingsFile::GetInt64(const QString& group, const QString& key, qint64 def) const {
    return GetString(group, key, QString::number(def)).toLongLong();
}

QString CSettingsFile::GetString(const QString& group, const QString& key, const QString& def) const {
    const QVariant value = m_settings->value(keyOf(group, key));
    if (!value.isValid())
        return def;
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(",");
    if (value.type() == QVariant::String)
        return value.toString();
    return QString();
}

bool CSettingsFile::GetBool(const QString& group, const QString& key, bool def) const {
    return m_settings->value(keyOf(group, key), int(def)).toInt() > 0;
}

void CSettingsFile::SetString(const QString& group, const QString& key, const QString& value) {
    m_settings->setValue(keyOf(group, key), value);
    m_settings->sync();
}

void CSettingsFile::SetInt64(const QString& group, const QString& key, qint64 value) {
    SetString(group, key, QString::number(value));
}

void CSettingsFile::SetInt(const QString& group, const QString& key, int value) {
    m_settings->setValue(keyOf(group, key), value);
    m_settings->sync();
}

void CSettingsFile::SetBool(const QString& group, const QString& key, bool value) { SetInt(group, key, value ? 1 : 0); }
