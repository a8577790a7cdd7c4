// The settings document "LocalSetting.json": one JSON value in memory whose
// values are read and changed by slash paths and written back styled.
#pragma once

#include <QObject>
#include <QString>

#include <json/value.h>

class PasswordVault;

class QLocalData : public QObject {
    Q_OBJECT
public:
    explicit QLocalData(QObject* parent = nullptr);

public slots:
    virtual bool Read(QString strFilename);
    virtual bool Save();

public:
    // The value at `path`, adding missing members as null. A step through a
    // value of another kind gives a detached null, never an exception.
    virtual Json::Value& GetValue(const QString& path);
    virtual bool SetValue(const QString& path, const Json::Value& value);
    // The value at `path` without changing the document: null when a member
    // is missing, an index lies past the end or a step meets another kind.
    const Json::Value& FindValue(const QString& path) const;
    virtual bool SetValueFromJson(const QString& path, const QString& text);

    // Where the key that seals the saved password lives (a 0600 file); by
    // default in the user's data folder.
    void setKeyFile(const QString& path) { m_keyFile = path; }

signals:
    void SgnChanged(QString strPath);

private:
    PasswordVault vault() const;

    Json::Value m_document;
    QString m_fileName;
    QString m_keyFile;
    Json::Value m_detached;  // what GetValue hands out for a path it cannot walk
};
