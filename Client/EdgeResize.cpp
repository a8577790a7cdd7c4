#include "EdgeResize.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

EdgeResize::EdgeResize(QWidget* window, bool (*resizable)(const QWidget*))
    : QObject(window), m_pWindow(window), m_resizable(resizable) {
    qApp->installEventFilter(this);
}

EdgeResize::~EdgeResize() { showShape({}); }

Qt::Edges EdgeResize::EdgesAt(int x, int y, int width, int height) {
    Qt::Edges edges;
    if (x < 0 || y < 0 || x >= width || y >= height)
        return edges;
    if (x < kBand)
        edges |= Qt::LeftEdge;
    if (x >= width - kBand)
        edges |= Qt::RightEdge;
    if (y < kBand)
        edges |= Qt::TopEdge;
    if (y >= height - kBand)
        edges |= Qt::BottomEdge;
    return edges;
}

void EdgeResize::showShape(Qt::Edges edges) {
    if (m_bShapeShown) {
        QApplication::restoreOverrideCursor();
        m_bShapeShown = false;
    }
    if (edges == Qt::Edges())
        return;
    const bool across = edges & (Qt::LeftEdge | Qt::RightEdge), down = edges & (Qt::TopEdge | Qt::BottomEdge);
    Qt::CursorShape shape = across ? Qt::SizeHorCursor : Qt::SizeVerCursor;
    if (across && down)
        shape = edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge) ? Qt::SizeFDiagCursor
                                                                                                    : Qt::SizeBDiagCursor;
    QApplication::setOverrideCursor(shape);
    m_bShapeShown = true;
}

bool EdgeResize::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove)
        return false;
    // Each press reaches the filter once per widget it is offered to; the
    // window's own widgets only.
    QWidget* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != m_pWindow || !m_pWindow->isVisible())
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = m_pWindow->mapFromGlobal(mouse->globalPos());
    const Qt::Edges edges =
        m_resizable(m_pWindow) ? EdgesAt(at.x(), at.y(), m_pWindow->width(), m_pWindow->height()) : Qt::Edges();
    if (type == QEvent::MouseMove) {
        if (mouse->buttons() == Qt::NoButton && (edges != Qt::Edges()) != m_bShapeShown)
            showShape(edges);
        return false;
    }
    if (mouse->button() != Qt::LeftButton || edges == Qt::Edges())
        return false;
    QWindow* handle = m_pWindow->windowHandle();
    if (handle == nullptr || !handle->startSystemResize(edges))
        return false;
    showShape({});
    return true;
}
