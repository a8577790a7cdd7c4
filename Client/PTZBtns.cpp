#include "PTZBtns.h"

#include "MainFrameSeam.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const double kTan22 = std::sqrt(2.0) - 1;  // tan 22.5 degrees
const double kTan67 = std::sqrt(2.0) + 1;  // tan 67.5 degrees

}  // namespace

PTZBtns::PTZBtns(QWidget* parent, bool fourDirection)
    : QFrame(parent),
      m_pixBackground("./Skin/PTZ/PTZ_bg.png"),
      m_pixNormal("./Skin/PTZ/PTZ_normal.png"),
      m_pixHover("./Skin/PTZ/PTZ_hover.png"),
      m_pixDisable("./Skin/PTZ/PTZ_disable.png"),
      m_pixPressed("./Skin/PTZ/PTZ_pressed.png"),
      m_bFourDirection(fourDirection),
      m_iCenterX(m_pixBackground.width() / 2),
      m_iCenterY(m_pixBackground.height() / 2),
      m_slopes{kTan67, kTan22, -kTan22, -kTan67, kTan67, kTan22, -kTan22, -kTan67},
      m_sizeSector(m_pixNormal.size()) {
    setAttribute(Qt::WA_MouseTracking);
    setFixedSize(m_pixBackground.size());
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

void PTZBtns::SetPadEnabled(bool enabled) {
    m_bEnabled = enabled;
    m_iState = enabled ? Normal : Disabled;
}

int PTZBtns::HitTest(const QPoint& point) const {
    const int dx = point.x() - m_iCenterX, dy = point.y() - m_iCenterY;
    const int d = dx * dx + dy * dy;
    if (d < m_iInnerRadius2 || d > m_iOuterRadius2)
        return -1;
    if (dx == 0)
        return dy < 0 ? 0 : 4;
    if (dy == 0)
        return dx < 0 ? 6 : 2;
    const double s = double(dy) / double(-dx);
    const double t1 = m_slopes[1], t2 = m_slopes[0];
    // Sectors by slope band, from below -t2 to t2 and more, for each half.
    static const int kUpper[] = {0, 7, 6, 2, 1, 0};
    static const int kLower[] = {4, 3, 2, 6, 5, 4};
    const int band = s < -t2 ? 0 : s < -t1 ? 1 : s < 0 ? 2 : s < t1 ? 3 : s < t2 ? 4 : 5;
    return dy < 0 ? kUpper[band] : kLower[band];
}

QString PTZBtns::DirectionName(int sector) {
    static const char* const kNames[] = {"toUp",   "toRightUp", "toRight", "toRightDown",
                                         "toDown", "toLeftDown", "toLeft", "toLeftUp"};
    return sector >= 0 && sector < 8 ? kNames[sector] : "toUp";
}

void PTZBtns::SendAction(const QString& action, int sector) {
    if (auto* main = dynamic_cast<MainFrameSeam*>(parentWidget()))
        main->PushMsg(action, DirectionName(sector));
}

void PTZBtns::mouseMoveEvent(QMouseEvent* event) {
    if (m_iState == Disabled || m_bPressed)
        return;
    m_iCurrent = HitTest(event->localPos().toPoint());
    m_iState = m_iCurrent == -1 ? Normal : Hover;
    update();
}

void PTZBtns::mousePressEvent(QMouseEvent* event) {
    if (m_iState == Disabled)
        return;
    m_iCurrent = HitTest(event->localPos().toPoint());
    if (m_iCurrent == -1) {
        m_iState = Normal;
    } else {
        if (sectorActive(m_iCurrent))
            SendAction("PTZMove", m_iCurrent);
        m_iState = Pressed;
        m_bPressed = true;
    }
    update();
}

void PTZBtns::mouseReleaseEvent(QMouseEvent*) {
    if (m_iState == Disabled) {
        m_bPressed = false;
        m_iState = Normal;
        return;
    }
    if (m_iCurrent != -1 && m_bPressed && sectorActive(m_iCurrent))
        SendAction("PTZStop", m_iCurrent);
    m_bPressed = false;
    m_iState = Normal;
    update();
}

void PTZBtns::leaveEvent(QEvent*) {
    m_bPressed = false;
    m_iCurrent = -1;
    m_iState = m_bEnabled ? Normal : Disabled;
    update();
}

void PTZBtns::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(rect(), m_pixBackground);
    const int r = std::min(m_pixBackground.width(), m_pixBackground.height()) / 2;
    painter.translate(r, r);
    const QPixmap& sector = m_bEnabled ? m_pixNormal : m_pixDisable;
    const int w = m_sizeSector.width(), h = m_sizeSector.height();
    const QRect place(2 - w / 2, -r - 25, w, h);
    for (int i = 0; i < 8; ++i) {
        painter.save();
        painter.rotate(i * 45);
        painter.drawPixmap(place, sector);
        painter.restore();
    }
    if (m_bEnabled && (m_iState == Hover || m_iState == Pressed) && m_iCurrent >= 0 && sectorActive(m_iCurrent)) {
        painter.rotate(m_iCurrent * 45);
        painter.drawPixmap(place, m_iState == Pressed ? m_pixPressed : m_pixHover);
    }
}
