/*
 * Lays out the play windows as a grid, keeps one slot selected and passes signals between the
 * windows and the host. Windows live in m_windows under their slot, and a window's play id stays
 * with it when slots are swapped. A change of division first runs ChangeWndNum, so that the
 * windows exist, and then ResizePerSubWnd, which places them by m_showMode, m_division and
 * m_selected. Window actions arrive in on_child_active, which updates that state and emits the
 * host's signals, while calls from the host look a window up by play id or by slot. The context
 * menu acts on the selected window.
 */
#include "QSmartWnd.h"

#include <QContextMenuEvent>
#include <QLoggingCategory>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "QSmartPlayMgr.h"
#include "SmartWndConfig.h"
#include "SmartWndIntervals.h"
#include "SmartWndMetaTypes.h"
#include "qButtons.h"
#include "qCustomMenu.h"
#include "qGuideView.h"
#include "qSuspendToolStrip.h"
#include "qTopToolbar.h"

// The threshold is info, so the qCDebug line in paintEvent stays silent until the category's debug
// output is turned on by a logging rule.
Q_LOGGING_CATEGORY(lcGrid, "vwg.grid", QtInfoMsg)

namespace VWG {

// Shared by all grids of the process, not kept per grid. The constructor sets both back, so making
// another grid also resets them for the ones already there.
SmartWnd_WinMode_e QSmartWnd::s_eWinMode = SmartWnd_WinMode_Normal;
bool QSmartWnd::s_isDrapPlay = false;

namespace {
constexpr int kGuideMs = 2000;
constexpr int kCloudGuideMs = 3000;
constexpr int kDeferredDeleteMs = 15000;
// The divisions SetWndDivision accepts. Apart from 6, 8, 13 and 20, which have layouts of their
// own, the counts are square numbers, which lets CalcWndVideoFrameRect get rows and columns from
// the square root.
const int kDivisions[] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 64, 100};
const QColor kIdleBackground(0x20, 0x22, 0x24);

// Place of a slot in the layout: row, column and span in grid units.
struct Cell {
    int row = 0, column = 0, span = 1;
};

// The fixed layouts with a large window: slots listed in order.
const Cell kDivision6[] = {{0, 0, 2}, {0, 2, 1}, {1, 2, 1}, {2, 0, 1}, {2, 1, 1}, {2, 2, 1}};
const Cell kDivision8[] = {{0, 0, 3}, {0, 3, 1}, {1, 3, 1}, {2, 3, 1}, {3, 0, 1}, {3, 1, 1}, {3, 2, 1}, {3, 3, 1}};
// The large window sits in the middle, at slot 5, and not first as in the two tables above. Its 2
// by 2 units and the 12 single cells fill the 4 by 4 units exactly.
const Cell kDivision13[] = {{0, 0, 1}, {0, 1, 1}, {0, 2, 1}, {0, 3, 1}, {1, 0, 1}, {1, 1, 2}, {1, 3, 1},
                            {2, 0, 1}, {2, 3, 1}, {3, 0, 1}, {3, 1, 1}, {3, 2, 1}, {3, 3, 1}};

// N comes from the array itself, so the bound follows the table when it changes. A slot outside
// the table gives the default cell, one unit at the top left.
template <size_t N>
Cell fromTable(const Cell (&table)[N], int slot)
{
    return slot >= 0 && slot < static_cast<int>(N) ? table[slot] : Cell();
}

// Turns a talk state into the guide kind for showGuide: state 4, for example, gives kind 5. States
// without a case give -1, which refreshWinTalkState hands on unchanged.
int toneOf(int talkState)
{
    switch (talkState) {
    case 0: return 4;
    case 1: return 7;
    case 4: return 5;
    case 6: return 6;
    case 7: return 8;
    default: return -1;
    }
}
}  // namespace

QSmartWnd::QSmartWnd(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint)
{
    s_eWinMode = SmartWnd_WinMode_Normal;
    s_isDrapPlay = false;
    // Qt can carry a custom argument type through a queued connection only once it is registered,
    // so this comes before the first connection.
    RegisterSmartWndMetaTypes();
    m_menu = new qCustomMenu(this);
    connect(m_menu, &qCustomMenu::sgnSwitchSuspendMode, this, &QSmartWnd::onSwitchSuspendMode);
    connect(m_menu, &qCustomMenu::sgnCloseVideo, this, &QSmartWnd::onCloseVideo);
    connect(m_menu, &qCustomMenu::sgnCloseAllVideo, this, &QSmartWnd::onCloseAllVideo);
    connect(m_menu, &qCustomMenu::sgnGetDeviceInfo, this, &QSmartWnd::onGetDeviceInfo);
    connect(m_menu, &qCustomMenu::sgnSnapShot, this, &QSmartWnd::onSnapShot);
    connect(m_menu, &qCustomMenu::sgnRecordAction, this, &QSmartWnd::onRecordAction);
    connect(m_menu, &qCustomMenu::sgnTalkAction, this, &QSmartWnd::onTalkAction);
    connect(m_menu, &qCustomMenu::sgnPtzAction, this, &QSmartWnd::onPtzAction);
    connect(m_menu, &qCustomMenu::sgnAudioAction, this, &QSmartWnd::onAudioAction);
    connect(m_menu, &qCustomMenu::sgnLookAlarmRecord, this, &QSmartWnd::onLookAlarmRecord);
    connect(m_menu, &qCustomMenu::sgnSwitchStreamType, this, &QSmartWnd::onSwitchStreamType);
    connect(m_menu, &qCustomMenu::sgnSwitchDiv, this, &QSmartWnd::onSwitchDiv);
    connect(m_menu, &qCustomMenu::sgnSwitchScale, this, &QSmartWnd::onSwitchScale);
    LoadConfig(SmartWndConfigPath());
}

QSmartWnd::~QSmartWnd()
{
    m_arrowheads = nullptr;  // the host owns them
    delete m_cloudGuide;
    // The windows are deleted here, and not left to the QWidget destructor, so that they go while
    // the grid's own members still exist. Clearing the entry after the delete keeps a dangling
    // pointer out of the map while the next window is being destroyed.
    for (auto it = m_windows.begin(); it != m_windows.end(); ++it) {
        delete it.value();
        it.value() = nullptr;
    }
    m_windows.clear();
    delete m_menu;
    delete m_guideView;
    m_pendingDeletions.clear();  // still children of the grid: they go with it
}

// --- cells and layout ---

void QSmartWnd::CalcWndVideoFrameRect(int slot, QRect& rect) const
{
    // The corners (0, 0) and (-1, -1) make a QRect of width and height 0, so slot -1 yields an
    // empty cell.
    if (slot == -1) {
        rect = QRect(QPoint(0, 0), QPoint(-1, -1));
        return;
    }
    // On entry rect is the whole area and on return it is the cell. In single mode it is left as
    // it came, so the one window gets the full area; the test for 0 also keeps the divisions below
    // from dividing by zero.
    if (m_showMode == SmartWnd_ShowMode_Single || m_division == 0) return;
    int rows = 0, columns = 0;
    Cell cell;
    switch (m_division) {
    case 6:
        rows = columns = 3;
        cell = fromTable(kDivision6, slot);
        break;
    case 8:
        rows = columns = 4;
        cell = fromTable(kDivision8, slot);
        break;
    case 13:
        rows = columns = 4;
        cell = fromTable(kDivision13, slot);
        break;
    case 20:
        rows = columns = 6;
        // Two windows of 3 by 3 units fill the upper half, and 18 single cells the three rows
        // below. Slot 2 gives row 6 / 6 + 2 = 3 and column 0, slot 19 gives row 23 / 6 + 2 = 5 and
        // column 5.
        cell = slot == 0 || slot == 1 ? Cell{0, slot * 3, 3} : Cell{(slot + 4) / 6 + 2, (slot + 4) % 6, 1};
        break;
    default:
        if (m_design) {
            rows = m_designRows;
            columns = m_designColumns;
        } else {
            rows = static_cast<int>(std::lround(std::sqrt(m_division)));
            columns = static_cast<int>(std::ceil(std::sqrt(m_division)));
        }
        // Slots run row by row: with 9 windows, slot 5 lands in row 1, column 2. The remainder by
        // rows wraps a slot past the last cell back to the top, so the cell stays inside the area.
        cell = {(slot / columns) % rows, slot % columns, 1};
        break;
    }
    // Whole-number division leaves the spare pixels at the right and bottom edge. An area 1000
    // wide with 3 columns gives units of 333, so the last column starts at 666 and one pixel is
    // left over. Multiplying the same unit for place and size keeps neighbouring cells flush,
    // without overlap.
    const int unitW = (rect.width()) / columns;
    const int unitH = (rect.height()) / rows;
    const int x = rect.left() + cell.column * unitW;
    const int y = rect.top() + cell.row * unitH;
    rect = QRect(x, y, cell.span * unitW, cell.span * unitH);
}

// Shrinks a cell to the part its window may cover. The line width comes off all four sides, so a
// width of 2 turns 300 by 200 into 296 by 196; the ring left over is where paintEvent's colours
// show.
int QSmartWnd::CalcWndVideoRect(QRect& rect) const
{
    rect.adjust(m_lineWidth, m_lineWidth, -m_lineWidth, -m_lineWidth);
    return m_lineWidth;
}

// Subtracts the window's part from the whole cell, which leaves a ring as wide as the frame line.
// This function does not check the slot; GetWndFrameRegion does, and leaves the region untouched
// for a slot outside the division.
void QSmartWnd::GetSelWndFrameRegion(int slot, QRegion& region) const
{
    QRect cell = rect();
    CalcWndVideoFrameRect(slot, cell);
    QRect inner = cell;
    CalcWndVideoRect(inner);
    region = QRegion(cell).subtracted(QRegion(inner));
}

void QSmartWnd::GetWndFrameRegion(int slot, QRegion& region) const
{
    if (slot >= 0 && slot < m_division) GetSelWndFrameRegion(slot, region);
}

// Returns -1 for a slot past the division or the window count and -2 when the slot holds no
// window; rect and pos are written only on success. QRect counts its corner points as inside,
// hence the -1 on width and height. The position is relative to the grid.
int QSmartWnd::GetWndMgrSize(int slot, QRect& rect, QPoint& pos) const
{
    if (slot >= m_division || slot >= m_windows.size()) return -1;
    QSmartPlayMgr* window = windowAt(slot);
    if (!window) return -2;
    rect = QRect(QPoint(0, 0), QPoint(window->width() - 1, window->height() - 1));
    pos = window->pos();
    return 0;
}

// Applies the current mode, division and selection to the windows, so callers must set those
// first. In grid mode the slot argument has no effect; in single mode it names the window to show,
// and -1 stands for the selected one.
void QSmartWnd::ResizePerSubWnd(const QRect& area, int slot)
{
    const int count = m_windows.size();
    if (m_showMode == SmartWnd_ShowMode_Grid) {
        for (int s = 0; s < m_division && s < count; ++s) {
            QSmartPlayMgr* window = windowAt(s);
            if (!window) continue;
            // A fresh copy for each window, because the next call replaces the area by the cell.
            // The frame inset has to come after it, as it works on the finished cell.
            QRect cell = area;
            CalcWndVideoFrameRect(s, cell);
            CalcWndVideoRect(cell);
            window->setVideoBgLogoSize(m_division, false);
            window->setGeometry(cell);
            window->show();
            window->setWinVisible(true);
            const int state = window->getWinStreamState();
            // The status bar is shown only over a window whose stream is playing; placing the
            // windows again would otherwise bring it up over idle ones.
            window->showTopbar(state == SmartWnd_Stream_Playing || state == SmartWnd_Stream_AsPlaying);
            window->SetHighScaleMode(m_division > 8);
        }
        // Windows beyond the division are hidden, not deleted. They keep their state and are shown
        // again when a larger division returns.
        for (int s = m_division; s < count; ++s) {
            if (QSmartPlayMgr* window = windowAt(s)) {
                window->setVideoBgLogoSize(m_division, false);
                window->setWinVisible(false);
                window->showTopbar(false);
                window->hide();
            }
        }
    } else {
        // The slot argument wins over the selection, and the selection itself is not changed by
        // it.
        const int shown = slot == -1 ? m_selected : slot;
        for (int s = 0; s < count; ++s) {
            QSmartPlayMgr* window = windowAt(s);
            if (!window) continue;
            if (s == shown) {
                QRect whole = area;
                CalcWndVideoRect(whole);
                window->setVideoBgLogoSize(m_division, true);
                window->setGeometry(whole);
                window->show();
                window->setWinVisible(true);
                window->SetHighScaleMode(false);
            } else {
                window->setWinVisible(false);
                window->hide();
            }
        }
    }
    update();
    emit sgnWndReSize();
}

// --- division ---

QSmartPlayMgr* QSmartWnd::createWindow(int slot)
{
    // The grid owns one window per slot, so a former occupant is deleted at once; deleting null
    // does nothing. A caller that still needs the old window must take it out of the map first, as
    // RecreatePlayWnd does.
    delete m_windows.value(slot, nullptr);
    auto* window = new QSmartPlayMgr(this, slot);
    window->SetVideoBgColor(kIdleBackground);
    window->initPlayMgr();
    window->setPlayType(m_playType);
    QPalette palette = window->palette();
    palette.setColor(QPalette::All, QPalette::Window, kIdleBackground);
    window->setPalette(palette);
    // Without this Qt does not fill the child with its palette's window colour, and the colour set
    // above would have no effect.
    window->setAutoFillBackground(true);
    m_windows[slot] = window;
    // This signal alone goes through grid logic before the host hears of it. Most of the others
    // are wired signal to signal, so the host gets the window's play id unchanged.
    connect(window, &QSmartPlayMgr::sgnChildActive, this, &QSmartWnd::on_child_active);
    connect(window, &QSmartPlayMgr::sgnCloseVideo, this, &QSmartWnd::sgnClose);
    // A lambda, because the grid's signal has a form with three arguments, used by onAudioAction.
    // The window sends two, and a direct connection cannot supply the third.
    connect(window, &QSmartPlayMgr::sgnOpenAudio, this, [this](int index, bool on) { emit sgnOpenAudio(index, on); });
    connect(window, &QSmartPlayMgr::sgnOpenPtz, this, &QSmartWnd::sgnOpenPtz);
    connect(window, &QSmartPlayMgr::sgnOpenRecord, this, &QSmartWnd::sgnOpenRecord);
    connect(window, &QSmartPlayMgr::sgnSnapShot, this, &QSmartWnd::sgnSnapShot);
    connect(window, &QSmartPlayMgr::sgnChangeStreamType, this, &QSmartWnd::sgnChangeStreamType);
    connect(window, &QSmartPlayMgr::sgnOpenTalk, this, &QSmartWnd::sgnOpenTalk);
    connect(window, &QSmartPlayMgr::sgnStartReplay, this, &QSmartWnd::sgnReplay);
    connect(window, &QSmartPlayMgr::sgnUnlock, this, &QSmartWnd::sgnUnlock);
    connect(window, &QSmartPlayMgr::sgnDoDragPlay, this, &QSmartWnd::onDragPlay);
    return window;
}

// Creates the windows the division lacks and hides the surplus, but places nothing;
// ResizePerSubWnd has to follow. Going from 4 to 9 creates slots 4 to 8, and going back to 4 hides
// them while the count stays 9. This relies on the keys running from 0 without gaps, since the
// count serves as the next free slot.
int QSmartWnd::ChangeWndNum()
{
    const int count = m_windows.size();
    // A new division ends single mode if the selected slot has a window, so the layout that
    // follows shows the grid and not one window.
    if (m_selected >= 0 && m_selected < count && m_showMode != SmartWnd_ShowMode_Grid)
        m_showMode = SmartWnd_ShowMode_Grid;
    if (m_division > count) {
        for (int slot = count; slot < m_division; ++slot) createWindow(slot);
    } else {
        for (int slot = m_division; slot < count; ++slot)
            if (QSmartPlayMgr* window = windowAt(slot)) window->hide();
    }
    return 0;
}

// The explicit hide matters: Qt shows children along with their parent unless they were hidden by
// a call. The caller decides when the new window appears.
void QSmartWnd::InitWnd(int slot)
{
    createWindow(slot)->hide();
}

int QSmartWnd::SetWndDivision(SmartWnd_Division_e division, bool relayout)
{
    // Nothing to do only if the grid is really shown in this division. In single mode, or after a
    // design division of the same count, the call goes on, so asking for the current division
    // brings the grid back.
    if (division == m_division && !m_design && m_showMode != SmartWnd_ShowMode_Single) {
        update();
        return 0;
    }
    // One window already fills the grid, so m_division is kept. Leaving single mode later returns
    // to the division the user had.
    if (division == SmartWnd_Division_1 && m_showMode == SmartWnd_ShowMode_Single) {
        update();
        return 0;
    }
    // Checked before anything is changed, so a refused division leaves the layout as it was.
    if (std::find(std::begin(kDivisions), std::end(kDivisions), static_cast<int>(division)) == std::end(kDivisions))
        return -1;
    m_design = false;
    m_designRows = m_designColumns = -1;
    m_division = division;
    ChangeWndNum();
    if (relayout)
        ResizePerSubWnd(rect(), -1);
    else
        update();
    update();
    return 0;
}

// Takes free rows and columns from 1 to 100 each; other values return -1 and change nothing. The
// two numbers are stored for CalcWndVideoFrameRect, so that 2 rows by 5 columns make 10 windows
// and slot 7 lands in row 1, column 2.
int QSmartWnd::SetDesignDivision(int rows, int columns, bool relayout)
{
    if (rows <= 0 || columns <= 0 || rows > 100 || columns > 100) return -1;
    m_design = true;
    m_designRows = rows;
    m_designColumns = columns;
    m_division = rows * columns;
    ChangeWndNum();
    // Without relayout only the grid's own surface is repainted. New windows stay hidden and old
    // ones keep their place until the next ResizePerSubWnd, for example on a resize.
    if (relayout)
        ResizePerSubWnd(rect(), -1);
    else
        update();
    return 0;
}

// Stores the mode and the selected slot without moving any window; the new mode shows in the
// layout only after ResizePerSubWnd. If the mode is already set, the call returns early and the
// slot is not selected either.
int QSmartWnd::SetWndShowMode(int slot, SmartWnd_ShowMode_e mode, bool repaintNow)
{
    if (slot < 0 || slot >= m_windows.size()) return -1;
    if (mode == m_showMode) return 0;
    m_selected = slot;
    m_showMode = mode;
    if (repaintNow) {
        // repaint does nothing while updates are disabled on a widget, so they are turned on
        // first. The other setters here that repaint at once follow the same order.
        setUpdatesEnabled(true);
        repaint();
    }
    return 0;
}

// Swaps the place, the window number and the map entry of two windows. All three must change
// together, since a lookup by play id returns the window number and uses it as the map key. The
// play ids stay with their windows, while m_selected stays with its slot, so the selection then
// covers the other window.
void QSmartWnd::ChangeWndOrder(int slotA, int slotB)
{
    const int count = m_windows.size();
    if (slotA < 0 || slotA == slotB || slotA >= count || slotB < 0 || slotB >= count) return;
    QSmartPlayMgr* a = windowAt(slotA);
    QSmartPlayMgr* b = windowAt(slotB);
    if (!a || !b) return;
    // Has to be a copy: geometry() returns a reference, and the next line moves the window it
    // refers to.
    const QRect geometryA = a->geometry();
    a->setGeometry(b->geometry());
    b->setGeometry(geometryA);
    a->refreshlayout();
    b->refreshlayout();
    a->SetWndNum(slotB);
    b->SetWndNum(slotA);
    m_windows[slotA] = b;
    m_windows[slotB] = a;
}

// Puts the windows back so that slot and play id agree, by swapping the right window into each
// slot in turn. Play ids 2, 0, 1 become 0, 2, 1 after slot 0 and 0, 1, 2 after slot 1. A settled
// slot is not touched again, and an id that is not found gives -1, which ChangeWndOrder ignores.
void QSmartWnd::ResetWndOrder()
{
    for (int slot = 0; slot < m_windows.size(); ++slot) {
        QSmartPlayMgr* window = windowAt(slot);
        if (window && window->GetPlayId() != slot) ChangeWndOrder(slot, getWinIdByPlayId(slot));
    }
    ResizePerSubWnd(rect(), -1);
}

// Replaces a window by a new one in the same slot, while the old one lives on hidden until a timer
// removes it. Place and visibility are read before the swap and are carried over here, as is the
// idle logo size; stream and device state are not.
void QSmartWnd::RecreatePlayWnd(int playId)
{
    const int slot = getWinIdByPlayId(playId);
    if (slot < 0) return;
    QSmartPlayMgr* old = windowAt(slot);
    const bool wasVisible = old->isVisible();
    const QRect geometry = old->geometry();
    m_windows.remove(slot);  // so InitWnd does not delete the old one at once
    InitWnd(slot);
    QSmartPlayMgr* fresh = windowAt(slot);
    old->hide();
    fresh->setGeometry(geometry);
    if (wasVisible) fresh->show();
    // One entry and one timer per call. OnDeletePlayWnd takes one entry from the front, so the two
    // must stay paired.
    m_pendingDeletions.append(old);
    // The grid is the timer's context: a deletion still due when the grid goes
    // is dropped with it (the window goes as the grid's child).
    QTimer::singleShot(SmartWndInterval(kDeferredDeleteMs), this, &QSmartWnd::OnDeletePlayWnd);
    fresh->setVideoBgLogoSize(m_division, m_showMode == SmartWnd_ShowMode_Single);
}

// Removes the oldest waiting window. The guarded pointer covers a window that has gone by other
// means, and deleteLater puts the delete off until control is back in the event loop, after any
// event handler of that window has returned.
void QSmartWnd::OnDeletePlayWnd()
{
    if (m_pendingDeletions.isEmpty()) return;
    QPointer<QSmartPlayMgr> oldest = m_pendingDeletions.takeFirst();
    if (oldest) oldest->deleteLater();
}

// Compares with the grid-wide value only. onSwitchScale changes a single window without touching
// m_scale, so a repeated call with the same scale leaves that window's own shape in place.
int QSmartWnd::SetWndScale(SmartWnd_Scale_e scale, bool)
{
    if (scale == m_scale) return 0;
    m_scale = scale;
    for (QSmartPlayMgr* window : m_windows) {
        // The shape is stored as well as applied, because a window falls back on the stored one
        // when its picture size changes.
        window->setScaleType(scale);
        window->DoSwitchScal(scale);
    }
    return 0;
}

int QSmartWnd::SetFrameLineColor(QColor color)
{
    m_frameLineColor = color;
    setUpdatesEnabled(true);
    repaint();
    return 0;
}

// Repaints the grid but does not move the windows. The new width enters their geometry through
// CalcWndVideoRect at the next ResizePerSubWnd.
int QSmartWnd::SetFrameLineWidth(int width)
{
    m_lineWidth = width;
    setUpdatesEnabled(true);
    repaint();
    return 0;
}

// Kept in the grid as well, since createWindow hands it to windows made later, and both the
// selection frame and the context menu depend on the live type.
void QSmartWnd::setPlayType(SmartWnd_Play_Type type)
{
    m_playType = type;
    for (QSmartPlayMgr* window : m_windows) window->setPlayType(type);
}

void QSmartWnd::setBottomToolStripVisible(bool visible)
{
    m_bottomStrip = visible;
    for (QSmartPlayMgr* window : m_windows) window->hideTopbarBtns();
}

void QSmartWnd::setSmartWinVisible(bool visible)
{
    // The cloud guide is a top-level tool window, so hiding the play windows does not take it
    // along. Making the windows visible again does not bring it back.
    if (!visible) hideCloudGuide();
    for (QSmartPlayMgr* window : m_windows) window->setWinVisible(visible);
}

void QSmartWnd::setWebMoveFLag(bool moving)
{
    for (QSmartPlayMgr* window : m_windows) window->setWebMoveFLag(moving);
}

int QSmartWnd::EnableWndSwitch(bool on)
{
    m_switch = on;
    return 0;
}

// A bit mask of the actions the grid answers itself. on_child_active tests it for the double
// click: without that bit a double click neither switches the mode nor reaches the host.
int QSmartWnd::SetInsideAnswer(SmartWnd_ActiveType mask)
{
    m_insideAnswer = mask;
    return 0;
}

// Expects an array of at least eight elements, or null to go without arrows. The elements must be
// exactly of type QWidget, as the index steps by that size. They stay hidden until the pointer
// enters the grid, and their order must match the places in placeArrowheads.
int QSmartWnd::SetArrowheads(QWidget* arrows)
{
    m_arrowheads = arrows;
    if (arrows)
        for (int i = 0; i < 8; ++i) {
            arrows[i].setParent(this);
            arrows[i].hide();
        }
    return 0;
}

// First half of a drag: stores the type and raises the class-wide flag. When a window reports the
// drop, onDragPlay lowers the flag and sends the stored type to the host.
void QSmartWnd::notifyDragPlay(int type)
{
    s_isDrapPlay = true;
    m_dragPlayType = type;
}

void QSmartWnd::onDragPlay()
{
    s_isDrapPlay = false;
    emit sgnDoDragPlay(m_dragPlayType);
}

// Reads hex digits as red, green and blue: "FF8000" gives 255, 128, 0. Null or empty text gives an
// invalid QColor. Reading stops at the first character that is not a hex digit, so text that
// starts with one, such as "#", gives 0, which is black.
QColor QSmartWnd::ConvertStrToClr(const char* text)
{
    if (!text || !*text) return QColor();
    const unsigned long v = std::strtoul(text, nullptr, 16);
    return QColor((v >> 16) & 255, (v >> 8) & 255, v & 255);
}

// --- configuration and cloud guide ---

int QSmartWnd::LoadConfig(const QString& path)
{
    QString value;
    if (ReadSmartWndConfig(path, "ShowCloudGuide", &value) != 0) return -1;
    // Only the exact text "true" leaves the guide still to be shown. If reading fails, the
    // function has already returned -1 and the flag keeps its value.
    m_cloudGuideShown = value != "true";
    return 0;
}

int QSmartWnd::WriteConfig(const QString& path, const QString& key, const QString& value)
{
    return WriteSmartWndConfig(path, key, value);
}

void QSmartWnd::showCloudGuideView()
{
    if (!m_cloudGuide) {
        m_cloudGuide = new qCloudGuideView(this);
        // The window flags turn the child into a top-level window, which is why it is placed in
        // screen coordinates below. On Windows the translucent background also needs the frameless
        // flag.
        m_cloudGuide->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        m_cloudGuide->setAttribute(Qt::WA_TranslucentBackground);
        m_cloudGuide->hide();
    }
    m_cloudGuide->move(mapToGlobal(QPoint(0, 0)));
    m_cloudGuide->resize(size());
    m_cloudGuide->raise();
    m_cloudGuide->showView();
    m_cloudGuide->show();
    m_cloudGuideShown = true;
    // Stored as "false" so that the next LoadConfig sets m_cloudGuideShown to true again, and the
    // guide counts as already shown after a restart.
    WriteConfig(SmartWndConfigPath(), "ShowCloudGuide", "false");
    QTimer::singleShot(SmartWndInterval(kCloudGuideMs), this, &QSmartWnd::hideCloudGuide);
}

void QSmartWnd::hideCloudGuide()
{
    if (m_cloudGuide) m_cloudGuide->hide();
}

// --- window modes and guide toasts ---

void QSmartWnd::placeGuides()
{
    // The guides are placed in screen coordinates, not as part of the grid's layout, so the resize
    // event has to call this to keep them over the grid.
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    if (m_guideView) m_guideView->modifySize(topLeft, width(), height());
    if (m_cloudGuide) m_cloudGuide->changeSize(topLeft, width(), height());
}

// Mode changes, toasts and talk states share this one view, created on first use. The kind is an
// int because it comes from two sources: a window mode or the result of toneOf.
void QSmartWnd::showGuide(int kind)
{
    if (!m_guideView) m_guideView = new qGuideView(this);
    m_guideView->showGuideView(static_cast<SmartWnd_WinMode_e>(kind), SmartWndInterval(kGuideMs));
    m_guideView->modifySize(mapToGlobal(QPoint(0, 0)), width(), height());
}

int QSmartWnd::SetWndWinMode(SmartWnd_WinMode_e mode, bool repaintNow)
{
    s_eWinMode = mode;
    if (repaintNow) {
        setUpdatesEnabled(true);
        repaint();
    }
    // The other modes announce themselves with a guide. The normal mode only hides one that
    // exists, so the view is not created just to be hidden.
    if (mode != SmartWnd_WinMode_Normal)
        showGuide(mode);
    else if (m_guideView)
        m_guideView->hideGuideView();
    return 0;
}

void QSmartWnd::ShowToast(SmartWnd_WinMode_e kind) { showGuide(kind); }

// Only asks the host to leave full screen. s_eWinMode changes once SetWndWinMode is called, so
// until then a repeated call sends the signal again.
void QSmartWnd::SwitchFromFullScreen()
{
    if (s_eWinMode == SmartWnd_WinMode_FullScreen) emit sgnSwitchSuspendMode(false);
}

bool QSmartWnd::isGuideViewShow() const { return m_guideView && m_guideView->isVisible(); }

// --- selection ---

int QSmartWnd::getPlayIdByWinId(int slot) const
{
    for (QSmartPlayMgr* window : m_windows)
        if (window && window->GetWndNum() == slot) return window->GetPlayId();
    return -1;
}

// The reverse of getPlayIdByWinId. Both search all windows, because slot and play id part ways
// once ChangeWndOrder has run; -1 means that no window matched.
int QSmartWnd::getWinIdByPlayId(int playId) const
{
    for (QSmartPlayMgr* window : m_windows)
        if (window && window->GetPlayId() == playId) return window->GetWndNum();
    return -1;
}

int QSmartWnd::selectedPlayId() const
{
    const QSmartPlayMgr* window = windowAt(m_selected);
    return window ? window->GetPlayId() : -1;
}

// Takes a play id, while m_selected holds a slot, hence the lookup. In single mode the call
// returns 0 and leaves the selection alone; an unknown id returns -1.
int QSmartWnd::SetWndVideoSelected(int playId)
{
    if (m_showMode != SmartWnd_ShowMode_Grid) return 0;
    update();
    const int slot = getWinIdByPlayId(playId);
    if (slot < 0) return -1;
    // Sent before m_selected changes, because the first argument is the play id of the window that
    // is losing the selection.
    emit sgnScreenFoucsChanged(selectedPlayId(), playId);
    m_selected = slot;
    update();
    return 0;
}

int QSmartWnd::GetWndVideoSelected() const { return selectedPlayId(); }

// Either pointer may be null if the caller does not need that value. With no window selected it
// returns -1 and writes neither.
int QSmartWnd::GetWndVideoSelected(int* playId, unsigned long long* view) const
{
    const QSmartPlayMgr* window = windowAt(m_selected);
    if (!window) return -1;
    if (playId) *playId = window->GetPlayId();
    if (view) *view = window->videoSurface()->winId();
    return 0;
}

// Moves the selection to a slot, and only in grid mode; its second parameter is not used. The
// signal goes out even if the slot is already selected, with the same play id twice.
void QSmartWnd::SetSelectRangeEnable(int slot, bool)
{
    if (slot < 0 || slot >= m_division || slot >= m_windows.size()) return;
    if (m_selected != -1 && m_selected != slot) update();
    if (m_showMode == SmartWnd_ShowMode_Grid) {
        emit sgnScreenFoucsChanged(selectedPlayId(), getPlayIdByWinId(slot));
        m_selected = slot;
        update();
    }
}

int QSmartWnd::EnableRangeSelect(int slot, bool on)
{
    QSmartPlayMgr* window = windowAt(slot);
    if (slot < 0 || slot >= m_windows.size() || !window) return -1;
    window->EnableRangeSelect(on);
    return 0;
}

// Asking Qt for winId gives the surface a native window if it has none yet, so this is more than a
// plain read. An unknown play id gives null.
void* QSmartWnd::GetWindowHwnd(int playId) const
{
    const int slot = getWinIdByPlayId(playId);
    const QSmartPlayMgr* window = windowAt(slot);
    return window ? reinterpret_cast<void*>(window->videoSurface()->winId()) : nullptr;
}

// --- per-window services ---

QSmartPlayMgr* QSmartWnd::byPlayId(int playId) const
{
    // Callers must expect null: an id outside 0 to the window count minus one is turned away here,
    // before the search.
    if (playId < 0 || playId >= m_windows.size()) return nullptr;
    return windowAt(getWinIdByPlayId(playId));
}

// Relies on a parameter called playId in the function that uses it, and silently does nothing if
// no window has that id. It expands to a bare if, so an else written after it would attach to that
// if.
#define FORWARD(call, ...) \
    if (QSmartPlayMgr* window = byPlayId(playId)) window->call(__VA_ARGS__)

void QSmartWnd::notifyWinStreamState(int playId, SmartWnd_Stream_State state) { FORWARD(changeStreamState, state); }
void QSmartWnd::setStreamType(int playId, int type) { FORWARD(setStreamType, type); }
void QSmartWnd::setDeviceName(int playId, const QString& name) { FORWARD(setDeviceName, name); }
void QSmartWnd::SetDeviceInfo(int playId, const QString& serial, const QString& name, int channel, int deviceType,
                              bool flag)
{
    FORWARD(SetDeviceInfo, serial, name, channel, deviceType, flag);
}
// The output arguments are left as they were if no window has this play id, so the caller should
// set them beforehand.
void QSmartWnd::GetDeviceInfoByIndex(int playId, QString& serial, QString& name, int& channel, int& deviceType,
                                     bool& flag) const
{
    FORWARD(GetDeviceInfoByIndex, serial, name, channel, deviceType, flag);
}
void QSmartWnd::setDeviceAbility(int playId, bool audio, bool talk, bool ptz) { FORWARD(setDeviceAbility, audio, talk, ptz); }
void QSmartWnd::RefreshReceivedDataLen(int playId, int bytes) { FORWARD(refreshReceivedDataLen, bytes); }
void QSmartWnd::StartCalculateStreamSpeed(int playId) { FORWARD(startCalculateStreamSpeed); }
void QSmartWnd::StopCalculateStreamSpeed(int playId) { FORWARD(stopCalculateStreamSpeed); }
void QSmartWnd::ShowRecordCount(int playId) { FORWARD(showRecordCount); }
void QSmartWnd::StopRecordCount(int playId) { FORWARD(stopRecordCount); }
void QSmartWnd::refreshWinRecordState(int playId, int state) { FORWARD(refreshRecordState, state); }
void QSmartWnd::SetWndRecordPath(int playId, const QString& path) { FORWARD(SetWndRecordPath, path); }
void QSmartWnd::notifyWinPlayFinished(int playId) { FORWARD(recordStreamFinished); }
void QSmartWnd::refreshWinAudioState(int playId, bool on) { FORWARD(changeAudioState, on); }
void QSmartWnd::notifySnapResult(int playId, bool ok) { FORWARD(snapResult, ok); }
void QSmartWnd::refreshShareState(int playId, int state) { FORWARD(refreshShareState, state); }
void QSmartWnd::refreshAlarmState(int playId, bool on) { FORWARD(refreshAlarmState, on); }
void QSmartWnd::refreshPtzState(int playId, bool on) { FORWARD(refreshPtzState, on); }
void QSmartWnd::SetPtzEnable(int playId, bool on) { FORWARD(SetWndPtzEnable, on); }
void QSmartWnd::showToast(int playId, const QString& text, int seconds) { FORWARD(showToast, text, seconds); }
void QSmartWnd::hideCenterToolbar(int playId) { FORWARD(hideCenterToolbar); }
void QSmartWnd::clearWinInChildThread(int playId) { FORWARD(clearWinInChildThread); }
void QSmartWnd::setResolution(int playId, int width, int height) { FORWARD(setFrameResolution, width, height); }
void QSmartWnd::setWndBgStatus(int playId, bool playing) { FORWARD(videoSurface()->setWndBgStatus, playing); }
#undef FORWARD

// Written out instead of using FORWARD because the guide must follow only if the window exists.
// For state 1 the window is refreshed and the guide of kind 7 is shown.
void QSmartWnd::refreshWinTalkState(int playId, int state)
{
    QSmartPlayMgr* window = byPlayId(playId);
    if (!window) return;
    window->refreshTalkState(state);
    showGuide(toneOf(state));
}

// An unknown play id reads as idle, so the caller cannot tell it from a window without a stream;
// getStreamMode answers -1 in that case.
int QSmartWnd::getWinStreamState(int playId) const
{
    const QSmartPlayMgr* window = byPlayId(playId);
    return window ? window->getWinStreamState() : SmartWnd_Stream_Idle;
}

int QSmartWnd::getStreamMode(int playId) const
{
    const QSmartPlayMgr* window = byPlayId(playId);
    return window ? window->getStreamType() : -1;
}

QString QSmartWnd::getDeviceName(int playId) const
{
    const QSmartPlayMgr* window = byPlayId(playId);
    return window ? window->getDeviceName() : QString();
}

QString QSmartWnd::GetWndRecordPath(int playId) const
{
    const QSmartPlayMgr* window = byPlayId(playId);
    return window ? window->GetWndRecordPath() : QString();
}

bool QSmartWnd::getWinAudioState(int playId) const
{
    const QSmartPlayMgr* window = byPlayId(playId);
    return window && window->getAudioState();
}

int QSmartWnd::ClearWndPixmap(int playId)
{
    QSmartPlayMgr* window = byPlayId(playId);
    if (!window) return -1;
    window->videoSurface()->ClearWndPixmap();
    return 0;
}

// Leaves all five values untouched if the selected slot has no window.
void QSmartWnd::GetSelectWinState(int& recording, int& talking, int& ptz, int& streamType, int& audio) const
{
    if (const QSmartPlayMgr* window = windowAt(m_selected))
        window->GetSelectWinState(recording, talking, ptz, streamType, audio);
}

int QSmartWnd::SetWndVideoText(int slot, const QString&)
{
    return windowAt(slot) && slot < m_windows.size() ? 0 : -1;
}

// Two different answers for no text: the string "-1" for a slot out of range, an empty string for
// a slot without a window.
QString QSmartWnd::GetWndVideoText(int slot) const
{
    if (slot < 0 || slot >= m_windows.size()) return "-1";
    const QSmartPlayMgr* window = windowAt(slot);
    return window ? window->videoSurface()->GetTextOfVideoWnd() : QString();
}

// Like the setters down to SetWndPixmap, this takes a slot and not a play id, so after a swap it
// reaches whichever window now stands there. They return -1 for a slot without a window.
int QSmartWnd::SetWndVideoTextColor(int slot, QColor color)
{
    QSmartPlayMgr* window = windowAt(slot);
    if (!window) return -1;
    window->videoSurface()->SetTextColor(color);
    return 0;
}

int QSmartWnd::SetWndVideoTextFont(int slot, QFont& font)
{
    QSmartPlayMgr* window = windowAt(slot);
    if (!window) return -1;
    window->videoSurface()->SetTextFont(font);
    return 0;
}

int QSmartWnd::SetWndVideoBgColor(int slot, QColor color)
{
    QSmartPlayMgr* window = windowAt(slot);
    if (!window) return -1;
    window->SetVideoBgColor(color);
    return 0;
}

int QSmartWnd::SetWndUpdateEnabled(int slot, bool enabled)
{
    QSmartPlayMgr* window = windowAt(slot);
    if (!window) return -1;
    window->SetVideoUpdateEnabled(enabled);
    return 0;
}

int QSmartWnd::SetWndPixmap(int slot, const QPixmap& picture, QRectF rect, QSmartWndVideo::_EM_PAINT_SELECT select)
{
    QSmartPlayMgr* window = windowAt(slot);
    if (!window) return -1;
    window->videoSurface()->SetWndPixmap(picture, rect, select);
    return 0;
}

// --- actions of the play windows ---

void QSmartWnd::placeArrowheads(QSmartPlayMgr* child)
{
    if (!m_arrowheads) return;
    const int x = child->x(), y = child->y(), cw = child->width(), ch = child->height();
    // All eight are placed by the size of the first arrow, so they need to be of equal size. The
    // places run clockwise from the middle of the top edge: for a window at (100, 50) of 400 by
    // 300 and arrows of 20 by 20, the first goes to (290, 50) and the third to (480, 190).
    const int aw = m_arrowheads[0].width(), ah = m_arrowheads[0].height();
    const QPoint places[8] = {{x + (cw - aw) / 2, y}, {x + cw - aw, y},          {x + cw - aw, y + (ch - ah) / 2},
                              {x + cw - aw, y + ch - ah}, {x + (cw - aw) / 2, y + ch - ah}, {x, y + ch - ah},
                              {x, y + (ch - ah) / 2},     {x, y}};
    for (int i = 0; i < 8; ++i) m_arrowheads[i].move(places[i]);
}

// Translates a window's action into a change of the grid's state, a signal to the host, or both.
// The signals differ in what they name: sgnClick and sgnSingleScreen carry the play id, most
// others the slot number, and the two differ after a swap.
void QSmartWnd::on_child_active(QSmartPlayMgr* child, SmartWnd_ActiveType child_event, QVariant userData)
{
    if (!child) return;
    const int number = child->GetWndNum();
    // Read before the type is known. If the payload is no point, Qt gives (0, 0) here, and the
    // cases that carry another type convert userData themselves.
    const QPoint point = userData.toPoint();
    switch (child_event) {
    case SmartWnd_Active_Press:
        if (m_showMode == SmartWnd_ShowMode_Grid) SetSelectRangeEnable(number);
        break;
    case SmartWnd_Active_Release: emit sgnClick(child->GetPlayId(), point.x(), point.y()); break;
    case SmartWnd_Active_DoubleClick:
        if (!(m_insideAnswer & SmartWnd_Active_DoubleClick)) break;
        // With a single cell there is nothing to enlarge. This leaves the function at once, so the
        // host gets no sgnDBClick either.
        if (m_division == 1) return;
        if (m_showMode == SmartWnd_ShowMode_Grid) {
            // The press before a double click selects its window. Qt also
            // makes a double click of a press whose first half went to
            // another window (one that left the spot, or this one put back
            // under the pointer after a resize): the window clicked is the
            // one to fill the grid, not the one selected before.
            if (m_selected != number) SetSelectRangeEnable(number);
            // Set after the selection and before the layout: SetSelectRangeEnable works only in
            // grid mode, and ResizePerSubWnd reads both the mode and the selected slot. The
            // signal's second argument is 0 on the way into single mode and 1 on the way back.
            m_showMode = SmartWnd_ShowMode_Single;
            emit sgnSingleScreen(child->GetPlayId(), 0);
            ResizePerSubWnd(rect(), -1);
        } else {
            m_showMode = SmartWnd_ShowMode_Grid;
            emit sgnSingleScreen(child->GetPlayId(), 1);
            ResizePerSubWnd(rect(), -1);
            SetSelectRangeEnable(number);
        }
        emit sgnDBClick(number, point.x(), point.y());
        // The window has just changed size under the pointer, so the arrows and the last entered
        // slot are renewed here without waiting for an enter action.
        placeArrowheads(child);
        m_lastEntered = number;
        emit sgnEnterEvent(number);
        break;
    case SmartWnd_Active_RightRelease: emit sgnRClick(number, point.x(), point.y()); break;
    case SmartWnd_Active_Enter:
        placeArrowheads(child);
        m_lastEntered = number;
        emit sgnEnterEvent(number);
        break;
    case SmartWnd_Active_Leave: emit sgnLeaveEvent(number); break;
    case SmartWnd_Active_TreeDrop: {
        int first = 0, second = 0;
        // A payload that cannot be split ends the case before the selection moves, so a foreign
        // drop changes nothing.
        if (!SplitDropPayload(userData.toByteArray(), &first, &second)) break;
        SetSelectRangeEnable(number);
        // The two numbers travel in the signal's pointer-sized arguments.
        emit sgnAcceptDropEvent(reinterpret_cast<void*>(static_cast<intptr_t>(first)),
                                reinterpret_cast<void*>(static_cast<intptr_t>(second)));
        break;
    }
    case SmartWnd_Active_Wheel: emit sgnOnMouseWheel(number, userData.toInt()); break;
    case SmartWnd_Active_Range: {
        SetSelectRangeEnable(number);
        const QRect range = userData.toRect();
        // QRect's right and bottom name the last pixel inside: a range from 10 with a width of 5
        // is reported as 10 to 14.
        emit sgnRangeSelect(number, range.left(), range.top(), range.right(), range.bottom());
        break;
    }
    case SmartWnd_Active_Move: emit sgnOnMouseMove(number, 0, 0); break;
    case SmartWnd_Active_LeftPress: emit sngLBtnDownClick(number, point.x(), point.y()); break;
    case SmartWnd_Active_PtzPress: emit sgnPtzClick(number, userData.toInt()); break;
    default: break;
    }
}

// Lays out again only the windows in record state 2, the value the context menu also takes as
// recording.
void QSmartWnd::AdjustToolBar()
{
    for (QSmartPlayMgr* window : m_windows)
        if (window->getRecordState() == 2) window->refreshlayout();
}

void QSmartWnd::onCloseVideo()
{
    QSmartPlayMgr* window = windowAt(m_selected);
    if (!window) return;
    // The timers stop before the host hears of the close, so none of them fires into a window
    // whose stream is being taken down. onCloseAllVideo keeps the same order.
    window->closeAllTimer();
    emit sgnClose(window->GetPlayId());
}

void QSmartWnd::onCloseAllVideo()
{
    for (QSmartPlayMgr* window : m_windows) window->closeAllTimer();
    emit sgnCloseAllVideo();
}

void QSmartWnd::onGetDeviceInfo()
{
    if (selectedPlayId() != -1) emit sgnGetDeviceInfo(selectedPlayId());
}

void QSmartWnd::onSnapShot()
{
    if (selectedPlayId() != -1) emit sgnSnapShot(selectedPlayId());
}

void QSmartWnd::onLookAlarmRecord()
{
    if (selectedPlayId() != -1) emit sgnLookAlarmRecord(selectedPlayId());
}

// Unlike the three handlers above, this one and the four after it send the signal without a test,
// so a receiver has to expect play id -1 when no window is selected.
void QSmartWnd::onRecordAction(bool on) { emit sgnOpenRecord(selectedPlayId(), on); }
void QSmartWnd::onTalkAction(bool on) { emit sgnOpenTalk(selectedPlayId(), on); }
void QSmartWnd::onPtzAction(bool on) { emit sgnOpenPtz(selectedPlayId(), on); }
void QSmartWnd::onAudioAction(bool on) { emit sgnOpenAudio(selectedPlayId(), on, true); }
void QSmartWnd::onSwitchStreamType(int type) { emit sgnChangeStreamType(selectedPlayId(), type); }

// Changes the selected window only and leaves m_scale alone, in contrast to SetWndScale.
void QSmartWnd::onSwitchScale(SmartWnd_Scale_e scaleType)
{
    if (QSmartPlayMgr* window = windowAt(m_selected)) {
        window->setScaleType(scaleType);
        window->DoSwitchScal(scaleType);
    }
}

// --- events ---

void QSmartWnd::mousePressEvent(QMouseEvent*) {}

// Only shows the arrows; where they stand was settled by the enter action of the window under the
// pointer. Moving from the grid onto one of its child windows is not a leave for Qt, so they stay
// visible there.
void QSmartWnd::enterEvent(QEvent*)
{
    if (m_arrowheads)
        for (int i = 0; i < 8; ++i) m_arrowheads[i].show();
}

void QSmartWnd::leaveEvent(QEvent*)
{
    if (m_arrowheads)
        for (int i = 0; i < 8; ++i) m_arrowheads[i].hide();
}

void QSmartWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Fills the whole grid with the line colour. The play windows cover their own parts, so what
    // remains visible is the gaps between them, and these are the frame lines.
    painter.setPen(m_frameLineColor);
    painter.setBrush(m_frameLineColor);
    painter.drawRect(rect());
    // The selection frame has a meaning only among several live windows. It lies in the gap that
    // CalcWndVideoRect leaves, so with a line width of 0 the window itself would cover it.
    if (m_selected >= 0 && m_showMode == SmartWnd_ShowMode_Grid && m_division != 1 && m_playType == SmartWnd_Play_Live) {
        QRect cell = rect();
        CalcWndVideoFrameRect(m_selected, cell);
        // An outline one pixel wide reaches one pixel past its rectangle at the right and bottom,
        // hence the -1 below: in a cell 300 wide the right line falls on pixel 299, still inside.
        painter.setPen(QPen(m_selectionColor, 1));
        painter.setBrush(Qt::NoBrush);
        // The outermost pixel ring of the cell: the gap around the window.
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        qCDebug(lcGrid) << "selection frame" << cell;
    }
}

// The windows are placed first, and that step already sends sgnWndReSize. The signal sent here
// follows once the guides fit the new size too.
void QSmartWnd::resizeEvent(QResizeEvent*)
{
    ResizePerSubWnd(rect(), -1);
    placeGuides();
    emit sgnWndReSize();
}

// Copies the selected window's state into the menu before each showing, since the menu is one
// object shared by all windows. Nothing is shown unless the right menu is enabled and the grid
// plays live.
void QSmartWnd::contextMenuEvent(QContextMenuEvent*)
{
    if (!m_rightMenu || m_playType != SmartWnd_Play_Live || !m_menu) return;
    if (QSmartPlayMgr* window = windowAt(m_selected)) {
        m_menu->setStreamOpenFlag(window->getStreamState());
        m_menu->setStreamState(window->getWinStreamState());
        m_menu->setStreamType(window->getStreamType());
        m_menu->setAudioFlag(window->getAudioState());
        m_menu->setPtzFlag(window->getPtzState());
        m_menu->setShareOutFlag(window->getShareState() == 2);
        m_menu->setAlarmRecordFlag(window->getAlarmRecordState());
        bool audio = false, talk = false, ptz = false;
        window->getDeviceAbility(audio, talk, ptz);
        // Audio is offered only if the device can do it and the strip's audio button is enabled; a
        // window without a tool strip counts as disabled.
        const bool soundEnabled = window->toolStrip() && window->toolStrip()->audioButton()->isEnabled();
        m_menu->setDeviceAbility(audio && soundEnabled, talk, ptz);
        m_menu->setScaleType(window->getScaleType());
        m_menu->setRecordFlag(window->getRecordState() == 2);
        m_menu->setTalkFlag(window->getTalkState() == 4);
        m_menu->setWinMode(s_eWinMode != SmartWnd_WinMode_Normal);
        m_menu->setDivision(m_division);
    }
    // The first argument is true only in full screen and the second only in tour mode. Suspend
    // mode passes false for both, and any other mode gets the realtime menu.
    switch (s_eWinMode) {
    case SmartWnd_WinMode_Tour: m_menu->showSuspendMenu(false, true); break;
    case SmartWnd_WinMode_Suspend: m_menu->showSuspendMenu(false, false); break;
    case SmartWnd_WinMode_FullScreen: m_menu->showSuspendMenu(true, false); break;
    default: m_menu->showRealtimeMenu(); break;
    }
}

}  // namespace VWG
