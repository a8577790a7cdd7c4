#include "UserInfoLabel.h"

#include "ClientPaths.h"

#include <QFile>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

UserInfoLabel::UserInfoLabel(QWidget* parent) : QFrame(parent) {}

void UserInfoLabel::SetUserName(const QString& name) {
    m_strUserName = name;
    update();
}

void UserInfoLabel::SetUserPic(const QString& text, bool isFile) {
    m_strPicName = text;
    if (!isFile) {
        m_strPicName = "UserDefined.jpg";
        const int marker = text.indexOf("base64,");
        // Without the marker the whole text is taken as the picture's base64.
        const QString encoded = marker < 0 ? text : text.mid(marker + 7);
        QFile file(ClientPaths::userPictureFile());
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(QByteArray::fromBase64(encoded.toLatin1()));
    }
    update();
}

void UserInfoLabel::mousePressEvent(QMouseEvent* event) {
    // Consumed here: a press on the label never starts a window drag.
    event->accept();
    emit SignalPressed();
}

void UserInfoLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect square(8, 2, 27, 27);
    // The page's own picture lives in the data folder, the skin's beside the program.
    painter.drawPixmap(square, QPixmap(m_strPicName == "UserDefined.jpg" ? ClientPaths::userPictureFile()
                                                                         : "./skin/" + m_strPicName));
    painter.drawPixmap(square, QPixmap("./skin/ToolBar/UserLogo.png"));
    painter.setPen(QColor(194, 229, 255));
    QFont font = this->font();
    font.setFamily("Arial");
    font.setPixelSize(14);
    painter.setFont(font);
    const int width = QFontMetrics(font).horizontalAdvance(m_strUserName);
    setFixedWidth(width + 55);
    painter.drawText(QRect(45, 2, width, 27), Qt::AlignLeft | Qt::AlignVCenter, m_strUserName);
}
