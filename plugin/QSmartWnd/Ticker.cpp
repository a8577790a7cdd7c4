/*
 * Draws one line of white text, cut to the widget's width, and shifts it by a pixel per timer
 * tick. The full text is kept beside the shown one, so each resize cuts again from the whole text
 * and a wider widget gets its letters back. A non-zero timer id is what marks the label as
 * running.
 */
#include "Ticker.h"

#include <QPainter>
#include <QTimerEvent>

Ticker::Ticker(QWidget* parent) : QWidget(parent) {}

void Ticker::setText(const QString& text)
{
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(text);
    m_fullText = text;
    // The text must fit with 3 pixels to spare: 100 pixels of text need a width of at least 103 to
    // stay whole.
    if (width() < textWidth + 3) {
        m_shownText = metrics.elidedText(text, Qt::ElideRight, width());
        setToolTip(text);
    } else {
        m_shownText = text;
        setToolTip(QString());
    }
    update();
    updateGeometry();
}

QSize Ticker::sizeHint() const { return fontMetrics().size(Qt::TextSingleLine, m_shownText); }

void Ticker::startRunning()
{
    // Dropping the old timer first keeps a repeated start from leaving two timers running.
    if (m_timerId) killTimer(m_timerId);
    m_timerId = startTimer(30, Qt::CoarseTimer);
}

void Ticker::stopRunning()
{
    if (m_timerId) killTimer(m_timerId);
    m_timerId = 0;
    m_offset = 0;
    update();
}

void Ticker::fitInto(int room)
{
    if (sizeHint().width() > room) {
        startRunning();
        resize(room, 16);
    } else {
        stopRunning();
        resize(sizeHint().width(), 16);
    }
}

void Ticker::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId) {
        QWidget::timerEvent(event);
        return;
    }
    ++m_offset;
    // Wraps after one text width: at 80 pixels the offset runs from 0 to 79.
    if (m_offset >= fontMetrics().horizontalAdvance(m_shownText)) m_offset = 0;
    scroll(-1, 0);
}

void Ticker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, m_shownText);
}

void Ticker::resizeEvent(QResizeEvent*) { setText(m_fullText); }

void Ticker::hideEvent(QHideEvent*)
{
    // Unlike stopRunning(), this keeps m_offset; sliding resumes only with another startRunning().
    if (m_timerId) killTimer(m_timerId);
    m_timerId = 0;
}
