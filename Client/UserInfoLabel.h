// The signed-in user's picture in a framed 27 x 27 square with the name
// beside it; the label sizes itself to the name and reports every press.
#pragma once

#include <QFrame>
#include <QString>

class UserInfoLabel : public QFrame {
    Q_OBJECT
public:
    explicit UserInfoLabel(QWidget* parent = nullptr);

    void SetUserName(const QString& name);
    // With `isFile` the text names a picture under "./skin/" ("UserDefined.jpg"
    // the page's own, in the data folder); otherwise it is a base64 data URL,
    // written to the data folder's "UserDefined.jpg" and shown from there.
    void SetUserPic(const QString& text, bool isFile);

signals:
    void SignalPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strUserName;
    QString m_strPicName;
};
