// Real input from xdotool through the X server: selection and its frame,
// maximise and restore, the context menu, the wheel, window drags and drops
// from a device-tree stand-in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "GridTestSupport.h"
#include "QSmartPlayMgr.h"
#include "QSmartWnd.h"

using VWG::QSmartWnd;

namespace {

// Colours are compared by name, here "#19191b" and "#199dff", so a failed check prints something
// readable.
const QString kGapName = QColor(0x19, 0x19, 0x1B).name();
const QString kSelection = QColor(0x19, 0x9D, 0xFF).name();

// Stands in for the device tree that starts "QTreeWnd-Dragdrop" drags.
class TreeItemStandIn : public QLabel {
public:
    explicit TreeItemStandIn(QByteArray payload) : m_payload(std::move(payload)) { setText("device"); }

protected:
    // Does not call the base class, so the press stays accepted and is not passed on to the parent
    // window.
    void mousePressEvent(QMouseEvent*) override { m_pressed = true; }
    void mouseMoveEvent(QMouseEvent*) override
    {
        if (!m_pressed) return;
        // Cleared before exec, which returns only when the drag is over; a later move without a
        // new press then starts no second drag.
        m_pressed = false;
        auto* mime = new QMimeData;
        mime->setData("QTreeWnd-Dragdrop", m_payload);
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        // Runs an event loop of its own until the drop, so the mouse steps have to come from an
        // xdotool in the background. The drag owns the mime data.
        drag->exec(Qt::CopyAction | Qt::MoveAction);
    }

private:
    QByteArray m_payload;
    bool m_pressed = false;
};

// A grid of 900 x 600 at the screen's origin, and optionally a tree item to its right.
struct Screen {
    explicit Screen(int division, QByteArray treePayload = QByteArray())
    {
        // The window is the parent of the grid and the tree item and deletes both; the raw
        // pointers are valid for as long as the Screen lives.
        window = std::make_unique<QWidget>();
        grid = new QSmartWnd(window.get());
        grid->setGeometry(0, 0, 900, 600);
        // The item covers x 950 to 1049, right of the 900 pixel grid. It is added before the
        // window is shown, since a child added later would stay hidden. Without a payload tree
        // stays null.
        if (!treePayload.isEmpty()) {
            tree = new TreeItemStandIn(treePayload);
            tree->setParent(window.get());
            tree->setGeometry(950, 100, 100, 40);
        }
        gridtest::showAt(window.get(), 1100, 600);
        grid->SetWndDivision(static_cast<VWG::SmartWnd_Division_e>(division), true);
        gridtest::settle();
    }
    // Grid coordinates serve as screen coordinates because grid and window both start at the
    // origin. Slot 3 of four has the window (451, 301) 448 x 298, so its centre is (674, 449).
    QPoint centreOf(int slot) const { return grid->windowAt(slot)->geometry().center(); }
    std::unique_ptr<QWidget> window;
    QSmartWnd* grid = nullptr;
    TreeItemStandIn* tree = nullptr;
};

// Returns the start of an xdotool command chain; callers append to it, as in "mousemove 674 449
// click 1".
QStringList at(const QPoint& p) { return {"mousemove", QString::number(p.x()), QString::number(p.y())}; }

// Returns at once when enough signals have been recorded, so the spy must exist before the input
// is sent. It accepts more than count; exact numbers need a check of their own.
bool waitFor(QSignalSpy& spy, int count = 1) { return QTest::qWaitFor([&] { return spy.count() >= count; }, 10000); }

TEST(GridInput, ClickSelectsAndFramesOnlyTheCellsOuterRing)
{
    Screen s(4);
    QSignalSpy focus(s.grid, &QSmartWnd::sgnScreenFoucsChanged);
    QSignalSpy click(s.grid, &QSmartWnd::sgnClick);
    ASSERT_TRUE(gridtest::xdotool(at(s.centreOf(3)) << "click" << "1"));
    ASSERT_TRUE(waitFor(click));
    ASSERT_EQ(focus.count(), 1);
    // The arguments are the previous and the new selection; -1 stands for no selection.
    EXPECT_EQ(focus[0][0].toInt(), -1);
    EXPECT_EQ(focus[0][1].toInt(), 3);
    EXPECT_EQ(s.grid->GetWndVideoSelected(), 3);
    EXPECT_EQ(click[0][0].toInt(), 3);

    // Slot 3's cell is (450, 300)-(899, 599): its outer ring turns blue,
    // other cells' gaps stay dark.
    auto seen = gridtest::screenPixels({{450, 300}, {899, 599}, {600, 300}, {450, 450}, {451, 301}, {0, 0}, {449, 299}});
    ASSERT_EQ(seen.size(), 7);
    // The first four points are two opposite corners, the top edge and the left edge of slot 3's
    // ring. The last one, (449, 299), belongs to slot 0's ring and touches slot 3's corner
    // diagonally.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(seen[i].name(), kSelection) << i;
    EXPECT_NE(seen[4].name(), kSelection) << "the window itself is not framed";
    EXPECT_EQ(seen[5].name(), kGapName);
    EXPECT_EQ(seen[6].name(), kGapName);

    // Pressing the selected window again reports the same id twice; the press
    // waits out the double-click interval, which a fast run stays inside.
    QTest::qWait(QApplication::doubleClickInterval() + 200);
    // No mousemove is needed: the pointer still rests on slot 3.
    ASSERT_TRUE(gridtest::xdotool(QStringList{"click", "1"}));
    ASSERT_TRUE(waitFor(focus, 2));
    EXPECT_EQ(focus[1][0].toInt(), 3);
    EXPECT_EQ(focus[1][1].toInt(), 3);

    // No frame for a play type other than live view.
    s.grid->setPlayType(VWG::SmartWnd_Play_CloudRecord);
    s.grid->update();
    seen = gridtest::screenPixels({{450, 300}});
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].name(), kGapName);
}

TEST(GridInput, DoubleClickMaximisesAndRestores)
{
    Screen s(4);
    QSignalSpy single(s.grid, &QSmartWnd::sgnSingleScreen);
    QSignalSpy dbl(s.grid, &QSmartWnd::sgnDBClick);
    ASSERT_TRUE(gridtest::xdotool(at(s.centreOf(2)) << "click" << "--repeat" << "2" << "--delay" << "80" << "1"));
    ASSERT_TRUE(waitFor(single));
    EXPECT_EQ(single[0][0].toInt(), 2);
    EXPECT_EQ(single[0][1].toInt(), 0);
    ASSERT_TRUE(waitFor(dbl));
    gridtest::settle();
    // The cell is now the whole 900 x 600 grid, less one gap pixel on each side.
    EXPECT_EQ(s.grid->windowAt(2)->geometry(), QRect(1, 1, 898, 598));
    EXPECT_TRUE(s.grid->windowAt(0)->isHidden());
    // Maximised: no frame anywhere.
    auto seen = gridtest::screenPixels({{0, 0}, {899, 599}});
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].name(), kGapName);

    // This point is the corner between the four cells in the normal layout, but lies well inside
    // the window that now fills the grid.
    ASSERT_TRUE(gridtest::xdotool(at(QPoint(450, 300)) << "click" << "--repeat" << "2" << "--delay" << "80" << "1"));
    ASSERT_TRUE(waitFor(single, 2));
    // The second argument is 0 when the window was maximised and 1 when the layout came back.
    EXPECT_EQ(single[1][1].toInt(), 1);
    gridtest::settle();
    EXPECT_EQ(s.grid->windowAt(2)->geometry(), QRect(1, 301, 448, 298));
    EXPECT_EQ(s.grid->GetWndVideoSelected(), 2);
    EXPECT_TRUE(s.grid->windowAt(0)->isVisible());
}

// A window of its own over a cell that leaves at the first press of a
// double click: the second press finds the grid under the pointer.
class LeavesAtAPress : public QWidget {
public:
    // Bypassing the window manager leaves position and size as set, with no decoration, so the
    // cover lies exactly on the cell.
    LeavesAtAPress() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint) {}

protected:
    void mousePressEvent(QMouseEvent*) override { hide(); }
};

TEST(GridInput, ADoubleClickWhoseFirstPressWentElsewhereFillsTheGridWithTheWindowClicked)
{
    Screen s(4);
    s.grid->SetSelectRangeEnable(0);
    LeavesAtAPress cover;
    // The cover is a top-level window, so the cell's corner has to be translated to screen
    // coordinates.
    cover.setGeometry(QRect(s.grid->windowAt(3)->mapToGlobal(QPoint(0, 0)), s.grid->windowAt(3)->size()));
    cover.show();
    gridtest::settle();
    QSignalSpy single(s.grid, &QSmartWnd::sgnSingleScreen);
    // The second press comes well after the cover went, and inside the
    // double-click interval.
    const int interval = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(4000);
    // Runs in the background because Qt must handle the first press, and hide the cover, during
    // the 1.5 seconds before the second. A blocking call would leave the cover in place for both.
    gridtest::xdotoolDetached(at(s.centreOf(3)) << "click" << "--repeat" << "2" << "--delay" << "1500" << "1");
    const bool maximised = waitFor(single);
    // The interval applies to the whole application. It is restored before the ASSERT, which would
    // leave the function on failure and pass 4000 ms on to later cases.
    QApplication::setDoubleClickInterval(interval);
    ASSERT_TRUE(maximised);
    EXPECT_TRUE(cover.isHidden());
    EXPECT_EQ(single[0][0].toInt(), 3);
    EXPECT_EQ(single[0][1].toInt(), 0);
    gridtest::settle();
    EXPECT_EQ(s.grid->windowAt(3)->geometry(), QRect(1, 1, 898, 598));
    EXPECT_TRUE(s.grid->windowAt(0)->isHidden());
}

TEST(GridInput, DoubleClickWithOneWindowRaisesNothing)
{
    Screen s(1);
    QSignalSpy dbl(s.grid, &QSmartWnd::sgnDBClick);
    QSignalSpy click(s.grid, &QSmartWnd::sgnClick);
    ASSERT_TRUE(gridtest::xdotool(at(s.centreOf(0)) << "click" << "--repeat" << "2" << "--delay" << "80" << "1"));
    // Waiting for both clicks shows that the input arrived; otherwise the missing double-click
    // signal would prove nothing.
    ASSERT_TRUE(waitFor(click, 2));
    gridtest::settle();
    EXPECT_EQ(dbl.count(), 0);
}

TEST(GridInput, RightClickMenuEntryIsPickedWithTheKeyboard)
{
    Screen s(4);
    s.grid->notifyWinStreamState(1, VWG::SmartWnd_Stream_Playing);
    QSignalSpy suspend(s.grid, &QSmartWnd::sgnSwitchSuspendMode);
    // The menu runs its own loop: the keys come from a background xdotool.
    gridtest::xdotoolDetached(at(s.centreOf(1)) << "click" << "3" << "sleep" << "1" << "key" << "Down" << "sleep"
                                                << "0.3" << "key" << "Return");
    // The one second sleep gives the menu time to open. Down then highlights its first entry and
    // Return picks it.
    ASSERT_TRUE(waitFor(suspend)) << "the first entry of the real-time menu is Window Top";
    EXPECT_TRUE(suspend[0][0].toBool()) << "from the normal layout it asks to detach";
    EXPECT_EQ(s.grid->GetWndVideoSelected(), 1) << "the right press selected the window first";
}

TEST(GridInput, WheelStepsAreReportedWithTheirSign)
{
    Screen s(4);
    QSignalSpy wheel(s.grid, &QSmartWnd::sgnOnMouseWheel);
    // X reports the wheel as buttons: 4 is a step up and 5 a step down, expected here as 1 and -1.
    ASSERT_TRUE(gridtest::xdotool(at(s.centreOf(0)) << "click" << "4" << "click" << "5"));
    ASSERT_TRUE(waitFor(wheel, 2));
    EXPECT_EQ(wheel[0][0].toInt(), 0);
    EXPECT_EQ(wheel[0][1].toInt(), 1);
    EXPECT_EQ(wheel[1][1].toInt(), -1);
}

TEST(GridInput, WindowDragExchangesNothing)
{
    Screen s(4);
    QSignalSpy order(s.grid, &QSmartWnd::sgnChangeWndOrder);
    QSignalSpy drop(s.grid, &QSmartWnd::sgnAcceptDropEvent);
    QSignalSpy moves(s.grid, &QSmartWnd::sgnOnMouseMove);
    // Moves over a surface stay with the surface: a drag starts on the top band.
    const QPoint from(100, 10), to = s.centreOf(3);
    QStringList steps = at(from) << "mousedown" << "1";
    // Ten small moves instead of one jump, as a hand would make them. From (100, 10) to (674, 449)
    // the first stop is (157, 54), and the tenth is exactly the target.
    for (int i = 1; i <= 10; ++i)
        steps << "sleep" << "0.05" << at(from + (to - from) * i / 10);
    steps << "sleep" << "0.3" << "mouseup" << "1";
    gridtest::xdotoolDetached(steps);
    ASSERT_TRUE(waitFor(moves));
    // At least one move has been seen by now, so the input reaches the grid. The remaining steps
    // sleep for 0.8 seconds in total, which this wait outlasts before the zero counts are read.
    gridtest::settle(2500);
    EXPECT_EQ(order.count(), 0);
    EXPECT_EQ(drop.count(), 0);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(s.grid->getPlayIdByWinId(slot), slot);
    EXPECT_EQ(s.grid->windowAt(0)->geometry(), QRect(1, 1, 448, 298));
}

// Needs a Screen built with a payload, as tree is null otherwise. It returns while the drag is
// still running; the caller has to run the event loop for it to proceed.
void dragFromTree(Screen& s, int slot)
{
    const QPoint from = s.tree->geometry().center(), to = s.centreOf(slot);
    QStringList steps = at(from) << "mousedown" << "1";
    for (int i = 1; i <= 10; ++i) steps << "sleep" << "0.05" << at(from + (to - from) * i / 10);
    steps << "sleep" << "0.3" << "mouseup" << "1";
    gridtest::xdotoolDetached(steps);
}

TEST(GridInput, TreeDropOfTwoNumbersRaisesTheDropSignal)
{
    Screen s(4, "12,34");
    QSignalSpy drop(s.grid, &QSmartWnd::sgnAcceptDropEvent);
    dragFromTree(s, 2);
    ASSERT_TRUE(waitFor(drop));
    // The signal carries the two numbers inside pointer arguments, so they are cast back to
    // integers and never dereferenced.
    EXPECT_EQ(reinterpret_cast<intptr_t>(drop[0][0].value<void*>()), 12);
    EXPECT_EQ(reinterpret_cast<intptr_t>(drop[0][1].value<void*>()), 34);
    EXPECT_EQ(s.grid->GetWndVideoSelected(), 2);
}

TEST(GridInput, TreeDropOfThreeNumbersRaisesNothing)
{
    Screen s(4, "1,2,3");
    QSignalSpy drop(s.grid, &QSmartWnd::sgnAcceptDropEvent);
    QSignalSpy enter(s.grid, &QSmartWnd::sgnEnterEvent);
    dragFromTree(s, 2);
    // There is no signal to wait for when nothing should happen, so a fixed time well beyond the
    // drag's 0.8 seconds of sleeps is used.
    gridtest::settle(3000);
    EXPECT_EQ(drop.count(), 0);
    // The refused drop leaves the selection untouched, whereas the two-number drop selects its
    // slot.
    EXPECT_EQ(s.grid->GetWndVideoSelected(), -1);
}

}  // namespace
