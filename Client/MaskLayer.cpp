#include "MaskLayer.h"

#include <QPainter>

MaskLayer::MaskLayer(QWidget* parent)
    : QWidget(parent), m_pixBackground("./skin/video_yindao_bg.png"), m_pixText("./skin/video_yindao_wenzi.png") {
    setAttribute(Qt::WA_TranslucentBackground);
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
}

void MaskLayer::mousePressEvent(QMouseEvent*) {
    hide();
}

void MaskLayer::keyPressEvent(QKeyEvent*) {
    hide();
}

void MaskLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(QRect(0, 0, width(), height()), m_pixBackground);
    painter.drawPixmap((width() - m_pixText.width()) / 2, (height() - m_pixText.height()) / 2 - 50, m_pixText);
}

void MaskLayer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_hideTimer.start(m_iShowMs);
}

void MaskLayer::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_hideTimer.stop();
    emit LayerHide();
}
