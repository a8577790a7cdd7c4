#include "QLocalData.h"

#include "ClientPaths.h"
#include "PasswordVault.h"
#include "SettingsPath.h"
#include "Utils/OutsideJson.h"

#include <QFile>
#include <QSaveFile>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <json/reader.h>
#include <json/writer.h>
#include "CheckedJson.h"

namespace {

// A path may name any index; growing an array past this on a read is refused
// rather than filling memory with nulls.
constexpr unsigned kMaxGrownIndex = 100000;

bool parse(const QByteArray& bytes, Json::Value& out) {
    // Up to the first zero byte, as the text is a C string to the reader.
    const int end = bytes.indexOf('\0');
    const QByteArray text = end < 0 ? bytes : bytes.left(end);
    // Comments are kept so that a file the user annotated is written back with them.
    Velkor::Utils::OutsideJsonOptions options;
    options.collectComments = true;
    return Velkor::Utils::parseOutsideJson(text.constData(), text.constData() + text.size(), out, options);
}

// The saved account's password as it is kept in a value of "user/auto".
Json::Value* autoPassword(Json::Value& document) {
    // Looked up without adding members the file does not have.
    if (!document.isObject() || !document.isMember("user") || !document["user"].isObject() ||
        !document["user"].isMember("auto") || !document["user"]["auto"].isObject() ||
        !document["user"]["auto"].isMember("password"))
        return nullptr;
    Json::Value* password = &document["user"]["auto"]["password"];
    return password->isString() ? password : nullptr;
}

}  // namespace

QLocalData::QLocalData(QObject* parent) : QObject(parent) {}

PasswordVault QLocalData::vault() const {
    return PasswordVault(m_keyFile.isEmpty() ? ClientPaths::dataDir() + "/settings.key" : m_keyFile);
}

bool QLocalData::Read(QString strFilename) {
    QFile file(strFilename);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    file.close();
    Json::Value parsed;
    if (!parse(bytes, parsed))
        return false;
    // In memory the password is clear; only the file holds the sealed form.
    if (Json::Value* password = autoPassword(parsed)) {
        *password = vault().open(QString::fromStdString(CheckedJson::TextOr(*password))).toStdString();
    }
    m_document.swap(parsed);
    m_fileName = strFilename;
    return true;
}

bool QLocalData::Save() {
    if (m_fileName.isEmpty())
        return false;
    Json::Value onDisk = m_document;
    if (Json::Value* password = autoPassword(onDisk); password && !CheckedJson::TextOr(*password).empty()) {
        // No key, no password in the file: never fall back to clear text.
        *password = vault().seal(QString::fromStdString(CheckedJson::TextOr(*password))).toStdString();
    }
    const std::string text = Json::StyledWriter().write(onDisk);
    // A crash or full disk mid-write must not leave half a settings file.
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

Json::Value& QLocalData::GetValue(const QString& path) {
    m_detached = Json::Value();
    Json::Value* cur = &m_document;
    for (const SettingsPath::Step& step : SettingsPath::split(path)) {
        if (cur->isNull())
            *cur = Json::Value(Json::objectValue);
        if (!cur->isObject())
            return m_detached;
        cur = &(*cur)[step.name];
        if (!step.element)
            continue;
        if (cur->isNull())
            *cur = Json::Value(Json::arrayValue);
        if (!cur->isArray() || !step.indexValid)
            return m_detached;
        if (step.index >= cur->size()) {
            if (step.index > kMaxGrownIndex)
                return m_detached;
            cur->resize(step.index + 1);
        }
        cur = &(*cur)[step.index];
    }
    return *cur;
}

const Json::Value& QLocalData::FindValue(const QString& path) const {
    const Json::Value* cur = &m_document;
    for (const SettingsPath::Step& step : SettingsPath::split(path)) {
        if (!cur->isObject())
            return Json::Value::nullSingleton();
        cur = cur->find(step.name.data(), step.name.data() + step.name.size());
        if (cur == nullptr)
            return Json::Value::nullSingleton();
        if (!step.element)
            continue;
        if (!cur->isArray() || !step.indexValid || step.index >= cur->size())
            return Json::Value::nullSingleton();
        cur = &(*cur)[step.index];
    }
    return *cur;
}

bool QLocalData::SetValue(const QString& path, const Json::Value& value) {
    Json::Value* cur = &m_document;
    for (const SettingsPath::Step& step : SettingsPath::split(path)) {
        if (cur->isNull())
            *cur = Json::Value(Json::objectValue);
        if (!cur->isObject())
            return false;  // a member step through a text or number
        cur = &(*cur)[step.name];
        if (step.element) {
            if (!cur->isArray() || !step.indexValid || step.index > cur->size())
                return false;
            if (step.index == cur->size())
                cur->append(Json::Value());
            cur = &(*cur)[step.index];
        } else if (cur->isNull()) {
            *cur = Json::Value(Json::objectValue);
        }
    }
    *cur = value;
    emit SgnChanged(path);
    return true;
}

bool QLocalData::SetValueFromJson(const QString& path, const QString& text) {
    Json::Value parsed;
    if (!parse(text.toUtf8(), parsed))
        return false;
    return SetValue(path, parsed);
}
#pragma GCC diagnostic pop
