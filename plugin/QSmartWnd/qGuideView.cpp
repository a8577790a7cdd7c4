/*
 * Shows short translated messages in a pop-up for a set time, lays a picture guide over the grid
 * and draws a red selection frame. showGuideView picks the text by number, then raises and shows
 * the pop-up and starts the one-shot timer whose timeout hides it again. The label and m_kind
 * change together in modifyGuideViewType, and the layout refits the pop-up to them. The cloud
 * guide builds its inner widgets on the first showView, so changeSize has to cope with their
 * absence.
 */
#include "qGuideView.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include "QSmartWnd.h"

namespace {

struct GuideText {
    int kind;
    const char* context;
    const char* text;
};

// Holds untranslated source texts with their translation contexts; the lookup happens when a text
// is shown. A number without an entry, such as 2, has no message.
const GuideText kGuideTexts[] = {
    {1, "qGuideView", "Click ESC key to exit full screen"},
    {3, "qGuideView", "Click ESC key to stop tour"},
    {4, "QObject", "Talk Start"},
    {5, "QObject", "Enable Talk"},
    {6, "QObject", "Talk End"},
    {7, "QObject", "Failed to talk"},
    {8, "QObject", "Talk timeout"},
    {9, "QObject", "Record enabled"},
    {10, "QObject", "Record saved"},
    {11, "QObject", "Successfully snapshot"},
    {12, "QObject", "Failed to snapshot"},
    {13, "QObject", "Switch stream success"},
    {14, "QObject", "Talk in progress, please try again later."},
    {15, "QObject", "Enable Audio"},
    {16, "QObject", "Disable Audio"},
};

const GuideText* findText(int kind)
{
    for (const GuideText& entry : kGuideTexts)
        if (entry.kind == kind) return &entry;
    return nullptr;
}

}  // namespace

qGuideView::qGuideView(QWidget* grid) : QWidget(grid), m_closeTimer(new QTimer), m_grid(grid)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Qt::Popup makes this a window of its own despite the parent, so move() takes screen
    // coordinates.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setVisible(false);
    hide();
    auto* row = new QHBoxLayout(this);
    m_label = new QLabel(this);
    m_label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_label->setFixedHeight(48);
    m_label->setStyleSheet(
        "QLabel{background:#303132; color:#e7e7e7; font-size: 16px; font-family: \"Arial\"; padding-left:20px; "
        "padding-right:20px;}");
    row->addWidget(m_label);
    // Ties the window to the layout's size hint, so it grows and shrinks with the text.
    row->setSizeConstraint(QLayout::SetFixedSize);
    m_closeTimer->setSingleShot(true);
    connect(m_closeTimer, &QTimer::timeout, this, &qGuideView::slotCloseTimeout, Qt::QueuedConnection);
    // The view filters its own events, so Escape is seen before the empty keyPressEvent swallows
    // it.
    installEventFilter(this);
}

qGuideView::~qGuideView()
{
    removeEventFilter(this);
    delete m_label;
    m_closeTimer->stop();
    // The timer was created without a parent, so no other object deletes it.
    delete m_closeTimer;
}

void qGuideView::showGuideView(VWG::SmartWnd_WinMode_e kind, int ms)
{
    modifyGuideViewType(kind);
    raise();
    show();
    // start() restarts a running timer: with ms = 2000, calls at 0 and 1500 ms hide the view at
    // 3500 ms.
    m_closeTimer->start(ms);
}

bool qGuideView::modifyGuideViewType(VWG::SmartWnd_WinMode_e kind)
{
    // The text already fits this kind. m_kind starts at -1, so the first real kind gets past this
    // check.
    if (kind == m_kind) return true;
    if (const GuideText* entry = findText(kind)) {
        m_label->setText(QCoreApplication::translate(entry->context, entry->text));
        m_label->show();
    } else {
        m_label->hide();
        m_label->setText(QString());
    }
    m_kind = kind;
    adjustSize();
    return true;
}

void qGuideView::hideGuideView()
{
    if (m_closeTimer->isActive()) m_closeTimer->stop();
    hide();
}

void qGuideView::modifySize(QPoint topLeft, int w, int h)
{
    // Centres the view in the given area: at (100, 50), 800 x 600, a 300 x 60 view goes to x = 100
    // + 250 = 350 and y = 50 + 270 = 320.
    move(topLeft.x() + (w - width()) / 2, topLeft.y() + (h - height()) / 2);
    raise();
    repaint();
}

void qGuideView::setBackGroundTransparent(bool transparent)
{
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, QColor(0, 0, 0, transparent ? 1 : 255));
    setPalette(palette);
    setAutoFillBackground(true);
}

void qGuideView::mousePressEvent(QMouseEvent* event)
{
    // The handle is fetched before the base handler, which closes a pop-up on a press outside it.
    // Being invisible afterwards is the sign that this happened and that the click has to be
    // passed on.
    QWindow* window = windowHandle();
    QWidget::mousePressEvent(event);
    if (!isVisible()) m_clickThrough.PassOn(*event, window);
}

bool qGuideView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // The cast is unchecked, so the widget given to the constructor must be a VWG::QSmartWnd.
        static_cast<VWG::QSmartWnd*>(m_grid)->SwitchFromFullScreen();
        return false;
    }
    return QObject::eventFilter(watched, event);
}

qCloudGuideView::~qCloudGuideView()
{
    // Children go before m_inner, and each deletion detaches the object from its parent, so
    // nothing is deleted twice. If showView never ran, all three are null and delete does nothing.
    delete m_label;
    delete m_row;
    delete m_inner;
}

void qCloudGuideView::showView()
{
    if (!m_inner) {
        m_inner = new QWidget(this);
        m_label = new QLabel(m_inner);
        m_row = new QHBoxLayout;
        const QPixmap background(QDir::currentPath() + "/skin/video_yindao_bg.png");
        QPalette palette = m_inner->palette();
        // The background is scaled to the size the view has at this first call; later calls only
        // set the geometry.
        palette.setBrush(QPalette::Window,
                         QBrush(background.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
        m_inner->setPalette(palette);
        m_inner->setAutoFillBackground(true);
        m_label->setPixmap(QPixmap(QDir::currentPath() + "/skin/video_yindao_wenzi.png"));
        m_label->setAlignment(Qt::AlignCenter);
        m_row->addWidget(m_label);
        m_row->setAlignment(Qt::AlignCenter);
        m_inner->setLayout(m_row);
    }
    m_inner->setGeometry(0, 0, width(), height());
}

void qCloudGuideView::changeSize(QPoint topLeft, int w, int h)
{
    move(topLeft);
    resize(w, h);
    raise();
    if (m_inner) m_inner->setGeometry(0, 0, w, h);
    repaint();
}

namespace VWG {

QSelRegion::QSelRegion(QWidget* parent) : QWidget(parent) { setWindowFlags(Qt::ToolTip); }

void QSelRegion::resizeEvent(QResizeEvent*)
{
    // XOR of the full and the inner rectangle leaves a ring one pixel wide: for 100 x 60 the inner
    // 98 x 58 is cut out, so the video stays visible through the frame.
    setMask(QRegion(0, 0, width(), height()).xored(QRegion(1, 1, width() - 2, height() - 2)));
}

void QSelRegion::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::red);
    // A one-pixel outline covers one pixel more than the given width and height, hence the - 1 to
    // stay inside the mask.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

}  // namespace VWG
