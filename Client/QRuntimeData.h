// The run-time key/value store every web window receives; the start-up host
// implements it.
#pragma once

#include <QObject>
#include <QString>

class QRuntimeData : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QString GetValue(const QString& key) { return (void)key, QString(); }
    virtual void SetValue(const QString& key, const QString& value) { (void)key, (void)value; }

signals:
    void SgnChanged(QString strKey);
};
