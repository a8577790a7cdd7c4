/*
 * Puts a notice, a picture button or both over the middle of an owner widget and takes them away
 * again. The three show calls end in fill, which stores the content, reopens the toast and
 * restarts its close timer before showToast places it. Two flags decide what may appear: m_closed
 * ends the present toast until the next fill, while m_hidden holds back every toast until
 * showToast is called. A repeating timer applies both flags, follows the owner across the screen
 * and hides the toast while the application has no active window.
 */
#include "qToast.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include "SmartWndIntervals.h"
#include "SmartWndMetaTypes.h"
#include "SmartWndPlatform.h"
#include "qResourcePocket.h"

// The picture depends on both the button's kind and its mouse state. A kind without a picture
// returns early and leaves the last picture and size in place.
void qToastBtn::showState(int status)
{
    auto* icons = qResourcePocket::getInstance();
    const auto s = static_cast<qResourcePocket::RES_BTN_STATUS>(status);
    QString path;
    switch (m_type) {
    case TOAST_BTN_REFRESH: path = icons->getRefreshBtnIcon(s); break;
    case TOAST_BTN_REPLAY: path = icons->getReplayBtnIcon(s); break;
    case TOAST_BTN_UNLOCK: path = icons->getLockBtnIcon(s); break;
    default: return;
    }
    QPixmap picture;
    picture.load(path);
    resize(picture.size());
    setPixmap(picture);
}

void qToastBtn::setBtnType(TOAST_BTN_TYPE type)
{
    m_type = type;
    // Loads the normal picture of the new kind at once, without waiting for the mouse. leaveEvent
    // does not read its argument, so null can be passed.
    leaveEvent(nullptr);
}

void qToastBtn::mousePressEvent(QMouseEvent*) { showState(qResourcePocket::RES_BTN_PRESSED); }

void qToastBtn::mouseReleaseEvent(QMouseEvent*)
{
    // Kinds that come after TOAST_BTN_UNLOCK report no click, so this test depends on the order of
    // the enum.
    if (m_type > TOAST_BTN_UNLOCK) return;
    showState(qResourcePocket::RES_BTN_NORMAL);
    emit sgnClicked(m_type);
}

void qToastBtn::enterEvent(QEvent*)
{
    setCursor(m_type == TOAST_BTN_NONE ? Qt::ArrowCursor : Qt::PointingHandCursor);
    showState(qResourcePocket::RES_BTN_HOVER);
}

void qToastBtn::leaveEvent(QEvent*) { showState(qResourcePocket::RES_BTN_NORMAL); }

qToast::qToast(QWidget* owner)
    : QWidget(owner),
      m_owner(owner),
      m_translucent(VWG::HasCompositingManager()),
      m_visibilityTimer(new QTimer(this)),
      m_closeTimer(new QTimer),
      m_moveTimer(new QTimer)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAutoFillBackground(false);
    if (m_translucent) setAttribute(Qt::WA_TranslucentBackground);
    raise();

    m_owner->installEventFilter(this);
    connect(m_visibilityTimer, &QTimer::timeout, this, &qToast::OnTimeOut);
    m_visibilityTimer->start(VWG::SmartWndInterval(500));
    m_closeTimer->setSingleShot(true);
    connect(m_closeTimer, &QTimer::timeout, this, &qToast::slotCloseTimeout, Qt::QueuedConnection);
    connect(m_moveTimer, &QTimer::timeout, this, &qToast::slotMoveTimeout, Qt::QueuedConnection);

    m_panel = new QWidget(this);
    m_label = new QLabel(m_panel);
    m_button = new qToastBtn(m_panel);
    auto* row = new QHBoxLayout(m_panel);
    row->addWidget(m_label);
    row->addWidget(m_button);
    setBackGroundTransparent(true);
    QFont font("Arial");
    font.setPixelSize(12);
    m_label->setFont(font);
    m_label->setStyleSheet("color:#7a7a7a;");

    m_panel->hide();
    m_label->hide();
    m_button->hide();
    VWG::RegisterSmartWndMetaTypes();
    connect(m_button, &qToastBtn::sgnClicked, this, &qToast::slotBtnClicked);
}

qToast::~qToast()
{
    m_closeTimer->stop();
    // The close and move timers were made without a parent, so they must be deleted here. The
    // visibility timer is a child and goes with the toast.
    delete m_closeTimer;
    m_moveTimer->stop();
    delete m_moveTimer;
    // The label and button must go before the panel, which would otherwise delete them as its
    // children and leave these pointers dangling.
    delete m_label;
    delete m_button;
    delete m_panel;
}

QString qToast::text() const { return m_label->text(); }

// Works in screen coordinates, as the toast is a window of its own. With an owner of 400x300 at
// (100,50) and a panel of 120x40, centred is (140,130): a translucent toast covers the owner and
// moves the panel there, an opaque one becomes 120x40 at (240,180).
void qToast::adjustSize()
{
    const QRect global(m_owner->mapToGlobal(QPoint(0, 0)), m_owner->size());
    if (global == m_lastGeometry) return;
    m_lastGeometry = global;
    m_panel->adjustSize();
    const QPoint centred((global.width() - m_panel->width()) / 2, (global.height() - m_panel->height()) / 2);
    if (m_translucent) {
        resize(global.size());
        move(global.topLeft());
        m_panel->move(centred);
    } else {
        resize(m_panel->size());
        move(global.topLeft() + centred);
        m_panel->move(0, 0);
    }
}

void qToast::OnTimeOut()
{
    if (m_closed || m_hidden) {
        hide();
        return;
    }
    // A stays-on-top window would otherwise lie over other programs. No flag changes here, so the
    // toast returns by itself on a later tick.
    if (!QApplication::activeWindow() || !m_owner->isVisible()) {
        hide();
    } else {
        show();
        adjustSize();
    }
}

bool qToast::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_owner && event->type() == QEvent::Hide) hide();
    return QWidget::eventFilter(watched, event);
}

void qToast::slotMoveTimeout()
{
    if (!m_closed && !m_hidden) adjustSize();
}

void qToast::showToast()
{
    m_hidden = false;
    if (m_contentBits == 0) return;
    adjustSize();
    setToastVisible(true);
}

// A toast that shows nothing leaves the screen: its window would still cover
// the video and take its clicks.
void qToast::hideAll()
{
    m_panel->hide();
    m_label->hide();
    m_button->hide();
    hide();
}

void qToast::hideToast()
{
    m_hidden = true;
    hideAll();
}

void qToast::closeToast()
{
    m_closed = true;
    hideAll();
}

void qToast::setToastVisible(bool visible)
{
    if (!visible) {
        hideAll();
        return;
    }
    if (m_closed || m_hidden) return;
    // Bit 1 stands for the text and bit 2 for the button, which also asks for the clear panel. So
    // 1 is text on a solid panel, 2 the button alone and 3 both.
    m_label->setVisible(m_contentBits & 1);
    m_backgroundTransparent = (m_contentBits & 2) != 0;
    m_button->setVisible(m_backgroundTransparent);
    setBackGroundTransparent(m_backgroundTransparent);
    m_panel->show();
    m_lastGeometry = QRect();  // the content changed: centre the panel again
    adjustSize();
    show();
}

void qToast::setBackGroundTransparent(bool transparent)
{
    // An opaque window cannot show the video through its panel.
    const bool clear = transparent && m_translucent;
    QPalette palette = m_panel->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QColor(0, 0, 0, clear ? 1 : 255));
    m_panel->setPalette(palette);
    m_panel->setAutoFillBackground(true);
}

void qToast::setTimeout(int ms)
{
    // Stops the previous toast's countdown first, so that it cannot close the new one early.
    m_closeTimer->stop();
    if (ms != -1) m_closeTimer->start(ms);
}

void qToast::slotBtnClicked(TOAST_BTN_TYPE type)
{
    if (!m_clickable) return;
    // Closing comes before the signal, so a slot that shows a new toast in reply does not have it
    // closed again. An unlock click leaves the toast up.
    if (type != TOAST_BTN_UNLOCK) closeToast();
    emit sgnBtnClicked(type);
}

void qToast::fill(const QString& text, int contentBits, bool clickable, int ms)
{
    m_label->setText(text);
    m_contentBits = contentBits;
    m_clickable = clickable;
    m_closed = false;
    // The value -1 means no time limit, so it must reach setTimeout without going through
    // SmartWndInterval.
    setTimeout(ms == -1 ? -1 : VWG::SmartWndInterval(ms));
    // While hidden, the content is only stored but its close timer already runs. If that ends
    // first, a later showToast shows nothing.
    if (!m_hidden) showToast();
}

void qToast::showNormalToast(const QString& text, int ms) { fill(text, 1, false, ms); }

void qToast::showPicAndTextToast(const QString& text, TOAST_BTN_TYPE button, bool clickable, int ms)
{
    m_button->setBtnType(button);
    fill(text, 3, clickable, ms);
}

void qToast::showPicToast(const QString&, bool clickable, int ms) { fill(QString(), 2, clickable, ms); }
