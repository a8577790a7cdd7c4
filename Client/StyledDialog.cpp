#include "StyledDialog.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace {

// Dialogs showing the same picture file share one decoded pixmap.
struct SharedPixmapEntry {
    QString path;
    QPixmap* pixmap;
    int count;
};

std::vector<SharedPixmapEntry>& sharedPixmaps() {
    static auto* list = new std::vector<SharedPixmapEntry>;
    return *list;
}

QPixmap* LoadSharedPixmap(const QString& path, const char* format) {
    if (path.isEmpty())
        return nullptr;
    for (SharedPixmapEntry& entry : sharedPixmaps())
        if (entry.path == path) {
            ++entry.count;
            return entry.pixmap;
        }
    auto* pixmap = new QPixmap;
    if (!pixmap->load(path, format)) {
        delete pixmap;
        return nullptr;
    }
    sharedPixmaps().push_back({path, pixmap, 1});
    return pixmap;
}

void ReleaseSharedPixmap(QPixmap* pixmap) {
    auto& list = sharedPixmaps();
    for (auto it = list.begin(); it != list.end();)
        if (it->pixmap == pixmap && --it->count == 0) {
            delete it->pixmap;
            it = list.erase(it);
        } else {
            ++it;
        }
}

QRect availableArea(const QWidget* widget) {
    const QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

StyledDialog::StyledDialog(QWidget* parent) : QDialog(parent), m_pMoveTarget(this) {
    setWindowFlags(Qt::FramelessWindowHint);
}

StyledDialog::~StyledDialog() {
    if (m_pBackground)
        ReleaseSharedPixmap(m_pBackground);
}

void StyledDialog::SetMovable(QWidget* target, bool movable) {
    m_pMoveTarget = target;
    m_bMovable = movable;
}

QSize StyledDialog::ParseSizeText(const QString& text) {
    const QStringList parts = text.trimmed().split(',');
    if (parts.size() != 2)
        return QSize(0, 0);
    return QSize(parts[0].toInt(), parts[1].toInt());
}

QSize StyledDialog::GetLimitedSize() const {
    const QRect area = availableArea(this);
    const int w = m_sizePreferred.width() <= area.width() ? m_sizePreferred.width()
                                                          : std::max(area.width(), m_sizeMin.width());
    const int h = m_sizePreferred.height() <= area.height() ? m_sizePreferred.height()
                                                            : std::max(area.height(), m_sizeMin.height());
    return QSize(w, h);
}

QPoint StyledDialog::GetCenteredPos() const {
    const QRect area = availableArea(this);
    if (width() <= area.width() && height() <= area.height())
        return area.topLeft() + QPoint((area.width() - width()) / 2, (area.height() - height()) / 2);
    return area.topLeft();
}

void StyledDialog::SetBackgroundImage(const char* format, const QString& path, const QString& preferred,
                                      const QString& minimum) {
    if (!preferred.isEmpty())
        m_sizePreferred = ParseSizeText(preferred);
    m_sizeMin = minimum.isEmpty() ? m_sizePreferred : ParseSizeText(minimum);
    if (!preferred.isEmpty()) {
        m_sizeNormal = GetLimitedSize();
        resize(m_sizeNormal);
    }
    if (m_pBackground)
        ReleaseSharedPixmap(m_pBackground);
    m_pBackground = LoadSharedPixmap(path, format);
    resizeEvent(nullptr);
}

void StyledDialog::GetSplitPoint(QPoint& point) {
    if (m_pBackground)
        point = QPoint(m_pBackground->width() / 2, m_pBackground->height() / 2);
}

QPixmap StyledDialog::Stretch(const QPixmap& image, const QSize& size, const QPoint& split) {
    const int w = image.width(), h = image.height(), W = size.width(), H = size.height();
    const int sx = split.x(), sy = split.y();
    const int cx = W - (w - sx), cy = H - (h - sy);
    QPixmap out(size);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.drawPixmap(0, 0, image, 0, 0, sx, sy);
    painter.drawPixmap(cx, 0, image, sx, 0, w - sx, sy);
    painter.drawPixmap(0, cy, image, 0, sy, sx, h - sy);
    painter.drawPixmap(cx, cy, image, sx, sy, w - sx, h - sy);
    if (sx > 0)
        for (int x = sx; x < cx; ++x) {
            painter.drawPixmap(x, 0, image, sx - 1, 0, 1, sy);
            painter.drawPixmap(x, cy, image, sx - 1, sy, 1, h - sy);
        }
    if (sy > 0)
        for (int y = sy; y < cy; ++y) {
            painter.drawPixmap(0, y, image, 0, sy - 1, sx, 1);
            painter.drawPixmap(cx, y, image, sx, sy - 1, w - sx, 1);
        }
    if (sx > 0 && sy > 0 && sx < cx && sy < cy)
        painter.fillRect(QRect(QPoint(sx, sy), QPoint(cx - 1, cy - 1)), QBrush(image.copy(sx - 1, sy - 1, 1, 1)));
    return out;
}

void StyledDialog::resizeEvent(QResizeEvent* event) {
    if (event)
        QDialog::resizeEvent(event);
    if (m_pBackground == nullptr || m_pBackground->isNull())
        return;
    const QPixmap& image = *m_pBackground;
    const int W = width(), H = height(), w = image.width(), h = image.height();
    if (W == w && H == h) {
        m_pixBackground = image;
    } else if (W >= w && H >= h) {
        QPoint split;
        GetSplitPoint(split);
        m_pixBackground = Stretch(image, size(), split);
    } else if (W > w || H > h) {
        m_pixBackground = image;
    } else {
        m_pixBackground = image.copy(0, 0, W, H);
    }
}

void StyledDialog::paintEvent(QPaintEvent* event) {
    if (m_pixBackground.isNull()) {
        QDialog::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(rect(), m_pixBackground);
}

bool StyledDialog::targetFilled() const {
    const auto* styled = qobject_cast<const StyledDialog*>(m_pMoveTarget);
    return styled != nullptr && styled->m_bMaximized;
}

void StyledDialog::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_bMovable && m_pMoveTarget && !targetFilled() &&
        rect().adjusted(4, 4, -4, -4).contains(event->pos())) {
        m_bPressed = true;
        m_ptPressOffset = event->globalPos() - m_pMoveTarget->pos();
    }
    QDialog::mousePressEvent(event);
}

void StyledDialog::mouseMoveEvent(QMouseEvent* event) {
    if (!m_bPressed || !m_bMovable || !m_pMoveTarget || targetFilled())
        return;
    if (!m_bMoving) {
        m_bMoving = true;
        emit SignalIsMoving(true);
    }
    int top = 0, bottom = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        top = std::min(top, screen->availableGeometry().top());
        bottom = std::max(bottom, screen->availableGeometry().bottom());
    }
    const QPoint pointer(event->globalPos().x(), std::clamp(event->globalPos().y(), top, bottom));
    const QPoint next = pointer - m_ptPressOffset;
    const QPoint step = next - m_pMoveTarget->pos();
    // Small jitter of the hand does not move the window.
    if (std::abs(step.x()) <= 5 && std::abs(step.y()) <= 5)
        return;
    m_pMoveTarget->move(next);
}

void StyledDialog::mouseReleaseEvent(QMouseEvent* event) {
    m_bPressed = false;
    if (m_bMoving) {
        emit SignalIsMoving(false);
        m_bMoving = false;
    }
    QDialog::mouseReleaseEvent(event);
}

void StyledDialog::keyPressEvent(QKeyEvent*) {}

void StyledDialog::OnSwitchSize() {
    if (m_bMaximized)
        ShowNormalSize();
    else
        ShowMaxSize(false);
}

void StyledDialog::ShowNormalSize() {
    m_bMaximized = false;
    setGeometry(QRect(m_ptNormalPos, m_sizeNormal));
    if (isHidden())
        show();
}

void StyledDialog::ShowMaxSize(bool fullScreen) {
    m_bMaximized = true;
    m_ptNormalPos = m_ptNormalPos == QPoint(2147483647, 2147483647) ? GetCenteredPos() : pos();
    const QSize limited = GetLimitedSize();
    m_sizeNormal = m_sizeNormal == QSize(0, 0) ? limited : size();
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? (fullScreen ? screen->geometry() : screen->availableGeometry()) : QRect();
    if (area.width() < limited.width() || area.height() < limited.height())
        setGeometry(QRect(area.topLeft(), limited));
    else
        setGeometry(area);
    if (isHidden())
        show();
}

void StyledDialog::MoveToScreenCenter(bool clearMoved, int screen) {
    if (clearMoved)
        setAttribute(Qt::WA_Moved, false);
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screen != -1 && screen >= 0 && screen < screens.size()) {
        const QRect area = screens[screen]->availableGeometry();
        move(area.left() + area.width() / 2 - width() / 2, area.top() + area.height() / 2 - height() / 2);
    }
    hide();
    show();
    m_ptNormalPos = pos();
    m_sizeNormal = size();
}
