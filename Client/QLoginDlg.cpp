#include "QLoginDlg.h"

#include "CommandJson.h"
#include "QLocalData.h"
#include "QRuntimeData.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <limits>
#include <map>
#include "CheckedJson.h"

namespace {

constexpr unsigned kHistorySize = 5;

// A text member as the page may send it: a string unchanged, null or missing
// empty, a number or boolean as its JSON text.
QString looseText(const Json::Value& object, const char* name) {
    const Json::Value& value = CommandJson::member(object, name);
    if (value.isString())
        return QString::fromStdString(CheckedJson::TextOr(value));
    if (value.isNumeric() || value.isBool())
        return QString::fromStdString(CommandJson::compact(value).trimmed().toStdString());
    return QString();
}

}  // namespace

QLoginDialog::QLoginDialog(QLocalData* pData, QRuntimeData* pRuntimeData, QWidget* parent)
    : QWebDialog(pData, pRuntimeData, parent) {
    connect(this, &QLoginDialog::SgnClientInitComplete, this, &QLoginDialog::OnClientInitComplete);
    connect(this, &QWebDialog::SgnLoadComplete, this, &QLoginDialog::OnLoadComplete);
    connect(this, &QWebDialog::SgnLoadError, this, &QLoginDialog::OnLoadError);
    setWindowTitle("quentor");
    resize(330, 500);
}

void QLoginDialog::OnClientInitComplete() {
    emit SgnLoginComplete();
}

void QLoginDialog::OnLoadComplete() {
    m_bLoadFinished = true;
}

void QLoginDialog::OnLoadError(int, QString, QString) {
    m_bLoadSucceeded = false;
}

void QLoginDialog::OnWebCanClose() {
    if (m_bLoginCompleted)
        emit SgnLoginComplete();
    else
        reject();
}

int QLoginDialog::exec() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + area.width() / 2 - width() / 2, area.y() + area.height() / 2 - height() / 2);
    }
    return QDialog::exec();
}

void QLoginDialog::OnQuery(const QString& strName, const QString& strParams, QString& strRet) {
    if (strName == "LoginComplete")
        loginComplete(strParams);
    else if (strName == "Cancel")
        emit SgnLoginCanceled();
    else if (strName == "CloseFrame")
        close();
    else if (strName == "QueryWindowsVersion")
        strRet = QueryWindowsVersion();
    else
        QWebDialog::OnQuery(strName, strParams, strRet);
}

void QLoginDialog::loginComplete(const QString& params) {
    Json::Value p;
    CommandJson::parse(params, &p);  // not JSON: empty name and password, no auto login
    const QString name = looseText(p, "username");
    const QString password = looseText(p, "password");
    const bool autoLogin = CommandJson::flag(p, "autoLogin");
    m_bLoginCompleted = true;
    m_pRuntimeData->SetValue("username", name);
    m_pRuntimeData->SetValue("password", password);

    // The settings keep the password sealed (QLocalData), never in clear.
    Json::Value autoEntry(Json::objectValue);
    autoEntry["name"] = name.toStdString();
    autoEntry["password"] = autoLogin ? password.toStdString() : std::string();
    autoEntry["autoLogin"] = autoLogin;
    m_pLocalData->SetValue("user/auto", autoEntry);

    if (CheckedJson::BoolOr(m_pLocalData->GetValue("config/firstPath"))) {
        const Json::Value picture = m_pLocalData->GetValue("config/picturePath");
        const Json::Value record = m_pLocalData->GetValue("config/recordPath");
        m_pLocalData->SetValueFromJson("config/firstPath", "0");
        const std::string home = QDir::homePath().toStdString();
        m_pLocalData->SetValue("config/picturePath", home + (picture.isString() ? CheckedJson::TextOr(picture) : ""));
        m_pLocalData->SetValue("config/recordPath", home + (record.isString() ? CheckedJson::TextOr(record) : ""));
    }
    m_pLocalData->Save();
    if (!params.isEmpty())
        updateHistory(name);
    emit SgnClientInitComplete(name, password, autoLogin);
}

void QLoginDialog::updateHistory(const QString& userName) {
    const Json::Value history = m_pLocalData->GetValue("user/history");
    if (!history.isArray())
        return;
    const std::string user = userName.toStdString();
    const int now = int(QDateTime::currentSecsSinceEpoch());
    std::map<int, std::string> byTime;
    bool found = false;
    for (const Json::Value& entry : history) {
        const Json::Value& stamp = CommandJson::member(entry, "timeStamp");
        const Json::Value& name = CommandJson::member(entry, "name");
        if (!stamp.isInt() || !name.isString())
            continue;
        if (CheckedJson::TextOr(name) == user) {
            byTime[now] = user;
            found = true;
        } else {
            byTime[CheckedJson::IntOr(stamp)] = CheckedJson::TextOr(name);
        }
    }
    if (!found)
        byTime[now] = user;
    Json::Value updated(Json::arrayValue);
    for (auto it = byTime.rbegin(); it != byTime.rend() && updated.size() < kHistorySize; ++it) {
        Json::Value entry;
        entry["name"] = it->second;
        entry["timeStamp"] = it->first;
        updated.append(entry);
    }
    m_pLocalData->SetValue("user/history", updated);
    m_pLocalData->Save();
}

QString QLoginDialog::QueryWindowsVersion(const QString& osRelease) {
    QFile file(osRelease);
    QString name, version;
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : file.readAll().split('\n')) {
            const int eq = line.indexOf('=');
            if (eq < 0)
                continue;
            QString value = QString::fromLocal8Bit(line.mid(eq + 1)).trimmed();
            if (value.size() >= 2 && (value.startsWith('"') || value.startsWith('\'')) && value.endsWith(value[0]))
                value = value.mid(1, value.size() - 2);
            if (line.left(eq) == "NAME")
                name = value;
            else if (line.left(eq) == "VERSION_ID")
                version = value;
        }
    }
    return name + " " + version;
}
