// The cell rule, checked on screen: every division and a design layout are
// laid out as the rule says, read back pixel by pixel with ImageMagick.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>

#include "GridTestSupport.h"
#include "QSmartPlayMgr.h"
#include "QSmartWnd.h"

using VWG::QSmartWnd;

namespace {

const QColor kGap(0x19, 0x19, 0x1B);

// A colour of its own for each slot's surface, so cells can be told apart.
QColor slotColour(int slot) { return QColor::fromHsv((slot * 37) % 360, 200, 100 + slot % 100); }

// A grid shown as a top-level window at the screen's origin, so its coordinates are those of the
// screenshot. Set the division first and call colourSlots after it, because a larger division adds
// windows that have no colour yet.
struct Grid {
    explicit Grid(int width, int height)
    {
        grid = std::make_unique<QSmartWnd>();
        // Without the top band the whole window shows the surfaces' colours.
        grid->setBottomToolStripVisible(false);
        gridtest::showAt(grid.get(), width, height);
    }
    void colourSlots()
    {
        // Runs over the windows that exist, which can be more than the division shows: after going
        // from 16 to 4 there are still 16.
        for (int s = 0; s < grid->GetSmartWndVideoNum(); ++s) {
            grid->SetWndVideoBgColor(s, slotColour(s));
            grid->windowAt(s)->setVideoBgLogoSize(99, false);  // no logo picture: one flat colour
            QPalette palette = grid->windowAt(s)->palette();
            palette.setColor(QPalette::Window, slotColour(s));
            grid->windowAt(s)->setPalette(palette);
            grid->windowAt(s)->update();
        }
        gridtest::settle();
    }
    std::unique_ptr<QSmartWnd> grid;
};

// The cell of a slot by the rule, independent of the grid's own arithmetic:
// (row, column, span) in a rows x columns table.
struct Expected {
    // Row and column count cells from 0; span is the side of the square block of cells that the
    // slot covers.
    int rows, columns, row, column, span;
};

// Big-window layouts come from tables, 20 from a formula, and the rest are square. The slot must
// be below the division, and a division without an entry makes side.at throw.
Expected expectedCell(int division, int slot)
{
    switch (division) {
    case 6: {
        // Slot 0 fills 2 x 2 cells at the top left; the other five run down the right column and
        // along the bottom row.
        static const int t[][3] = {{0, 0, 2}, {0, 2, 1}, {1, 2, 1}, {2, 0, 1}, {2, 1, 1}, {2, 2, 1}};
        return {3, 3, t[slot][0], t[slot][1], t[slot][2]};
    }
    case 8: {
        static const int t[][3] = {{0, 0, 3}, {0, 3, 1}, {1, 3, 1}, {2, 3, 1}, {3, 0, 1}, {3, 1, 1}, {3, 2, 1}, {3, 3, 1}};
        return {4, 4, t[slot][0], t[slot][1], t[slot][2]};
    }
    case 13: {
        // Slots count in reading order and the 2 x 2 block in the middle is slot 5. It also covers
        // column 2 of row 1, so slot 6 follows in column 3.
        static const int t[][3] = {{0, 0, 1}, {0, 1, 1}, {0, 2, 1}, {0, 3, 1}, {1, 0, 1}, {1, 1, 2}, {1, 3, 1},
                                   {2, 0, 1}, {2, 3, 1}, {3, 0, 1}, {3, 1, 1}, {3, 2, 1}, {3, 3, 1}};
        return {4, 4, t[slot][0], t[slot][1], t[slot][2]};
    }
    case 20:
        if (slot < 2) return {6, 6, 0, slot * 3, 3};
        // Two 3 x 3 blocks fill rows 0 to 2, so the 18 small cells begin in row 3. Slot 2 gives 6
        // / 6 + 2 = 3 and column 0; slot 19 gives 23 / 6 + 2 = 5 and column 5.
        return {6, 6, (slot + 4) / 6 + 2, (slot + 4) % 6, 1};
    default: {
        static const std::map<int, int> side = {{1, 1}, {4, 2}, {9, 3}, {16, 4}, {25, 5}, {36, 6}, {64, 8}, {100, 10}};
        const int n = side.at(division);
        return {n, n, slot / n, slot % n, 1};
    }
    }
}

QRect cellRect(const Expected& e, int width, int height)
{
    // Integer division: the remainder is left over at the right and bottom and belongs to no cell.
    // With 8 columns, 900 pixels give cells of 112 and 4 spare pixels.
    const int w = width / e.columns, h = height / e.rows;
    return QRect(e.column * w, e.row * h, e.span * w, e.span * h);
}

// Samples inside each window (its colour), and its frame of gap pixels.
void checkLayout(Grid& g, int width, int height, const std::function<Expected(int)>& expected)
{
    // Points and wanted colours grow in step, six per slot, so one screenshot serves the whole
    // layout and index i means the same sample in both.
    QVector<QPoint> points;
    QVector<QColor> wanted;
    const int division = g.grid->GetDivision();
    for (int s = 0; s < division; ++s) {
        const QRect cell = cellRect(expected(s), width, height);
        // Each window gives up one pixel per side to the gap, so a 450 x 300 cell holds a 448 x
        // 298 window.
        const QRect window = cell.adjusted(1, 1, -1, -1);
        EXPECT_EQ(g.grid->windowAt(s)->geometry(), window) << "slot " << s << " of " << division;
        const QPoint inside[] = {window.topLeft(), window.bottomRight(), window.topRight(), window.bottomLeft()};
        for (const QPoint& p : inside) points << p, wanted << slotColour(s);
        points << cell.topLeft() << cell.bottomRight();  // the gap ring around the window
        wanted << kGap << kGap;
    }
    const QVector<QColor> seen = gridtest::screenPixels(points);
    // The ASSERT leaves this function before the loop could index a result that is empty or too
    // short.
    ASSERT_EQ(seen.size(), points.size()) << "ImageMagick could not read the screen";
    for (int i = 0; i < points.size(); ++i)
        EXPECT_EQ(seen[i].name().toStdString(), wanted[i].name().toStdString()) << "at " << points[i].x() << "," << points[i].y();
}

TEST(GridLayout, EveryDivisionFollowsTheCellRule)
{
    Grid g(900, 600);
    // The divisions grow, so each step adds windows to those already there and the last one ends
    // with 100.
    for (int division : {1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 64, 100}) {
        ASSERT_EQ(g.grid->SetWndDivision(static_cast<VWG::SmartWnd_Division_e>(division), true), 0);
        g.colourSlots();
        checkLayout(g, 900, 600, [division](int s) { return expectedCell(division, s); });
    }
    EXPECT_EQ(g.grid->GetSmartWndVideoNum(), 100);
    EXPECT_EQ(g.grid->windowAt(99)->GetPlayId(), 99);
}

TEST(GridLayout, DivisionSixOnNineHundredBySixHundred)
{
    Grid g(900, 600);
    ASSERT_EQ(g.grid->SetWndDivision(VWG::SmartWnd_Division_6, true), 0);
    g.colourSlots();
    EXPECT_EQ(g.grid->windowAt(0)->geometry(), QRect(1, 1, 598, 398));
    // The rectangle goes in as the whole area and comes back as the slot's cell. Cells are 300 x
    // 200 here and slot 5 sits in row 2, column 2, hence (600, 400).
    QRect cell(QPoint(0, 0), QPoint(899, 599));
    g.grid->CalcWndVideoFrameRect(5, cell);
    EXPECT_EQ(cell, QRect(QPoint(600, 400), QPoint(899, 599)));
    // The points follow the diagonal from slot 0 to slot 5. Both (599, 399) and (600, 400) are
    // gap, one pixel from each cell, so neighbouring windows are two pixels apart.
    const auto seen = gridtest::screenPixels({{0, 0}, {1, 1}, {598, 398}, {599, 399}, {600, 400}, {601, 401}});
    ASSERT_EQ(seen.size(), 6);
    EXPECT_EQ(seen[0].name().toStdString(), kGap.name().toStdString());
    EXPECT_EQ(seen[1].name().toStdString(), slotColour(0).name().toStdString());
    EXPECT_EQ(seen[2].name().toStdString(), slotColour(0).name().toStdString());
    EXPECT_EQ(seen[3].name().toStdString(), kGap.name().toStdString());
    EXPECT_EQ(seen[4].name().toStdString(), kGap.name().toStdString());
    EXPECT_EQ(seen[5].name().toStdString(), slotColour(5).name().toStdString());
}

TEST(GridLayout, SparePixelsOfAnOddSizeShowTheBackground)
{
    Grid g(1001, 601);
    ASSERT_EQ(g.grid->SetWndDivision(VWG::SmartWnd_Division_4, true), 0);
    g.colourSlots();
    // 1001 / 2 and 601 / 2 give cells of 500 x 300, which cover 1000 x 600. Column 1000 and row
    // 600 are spare.
    EXPECT_EQ(g.grid->windowAt(3)->geometry(), QRect(501, 301, 498, 298));
    const auto seen = gridtest::screenPixels({{998, 598}, {999, 599}, {1000, 300}, {500, 600}, {1000, 600}});
    ASSERT_EQ(seen.size(), 5);
    EXPECT_EQ(seen[0].name().toStdString(), slotColour(3).name().toStdString());
    // The point (999, 599) is slot 3's own gap ring; the other three lie in the spare column or
    // row.
    for (int i = 1; i < 5; ++i) EXPECT_EQ(seen[i].name().toStdString(), kGap.name().toStdString()) << i;
}

TEST(GridLayout, DesignLayoutUsesItsRowsAndColumns)
{
    Grid g(900, 600);
    ASSERT_EQ(g.grid->SetDesignDivision(2, 5, true), 0);
    EXPECT_EQ(g.grid->GetDivision(), 10);
    g.colourSlots();
    // Ten is not a fixed division, so the table is used as given: cells of 180 x 300 filled row by
    // row, with slot 7 in row 1, column 2.
    checkLayout(g, 900, 600, [](int s) { return Expected{2, 5, s / 5, s % 5, 1}; });
    // A design whose product is a fixed layout takes the fixed one.
    ASSERT_EQ(g.grid->SetDesignDivision(2, 3, true), 0);
    g.colourSlots();
    checkLayout(g, 900, 600, [](int s) { return expectedCell(6, s); });
    // Zero rows are refused with -1.
    EXPECT_EQ(g.grid->SetDesignDivision(0, 3, true), -1);
}

TEST(GridLayout, UnknownDivisionChangesNothingAndPlayIdsSurviveShrinking)
{
    Grid g(900, 600);
    ASSERT_EQ(g.grid->SetWndDivision(VWG::SmartWnd_Division_16, true), 0);
    QVector<VWG::QSmartPlayMgr*> windows;
    // The pointers are kept so that the end of the test can tell the same windows from new ones in
    // the same slots.
    for (int s = 0; s < 16; ++s) windows << g.grid->windowAt(s);
    // Slot 12 is chosen because division 4 hides it; its state must still be there after the
    // return to 16.
    g.grid->notifyWinStreamState(12, VWG::SmartWnd_Stream_PlayFailed);
    QSignalSpy resized(g.grid.get(), &QSmartWnd::sgnWndReSize);

    EXPECT_EQ(g.grid->SetWndDivision(static_cast<VWG::SmartWnd_Division_e>(5), true), -1);
    EXPECT_EQ(g.grid->GetDivision(), 16);
    EXPECT_EQ(resized.count(), 0);

    ASSERT_EQ(g.grid->SetWndDivision(VWG::SmartWnd_Division_4, true), 0);
    // Shrinking hides the surplus windows and keeps them, so the number of windows stays at 16.
    EXPECT_EQ(g.grid->GetSmartWndVideoNum(), 16);
    for (int s = 4; s < 16; ++s) EXPECT_TRUE(windows[s]->isHidden()) << s;
    ASSERT_EQ(g.grid->SetWndDivision(VWG::SmartWnd_Division_16, true), 0);
    for (int s = 0; s < 16; ++s) {
        EXPECT_EQ(g.grid->windowAt(s), windows[s]);
        EXPECT_EQ(g.grid->getPlayIdByWinId(s), s);
        EXPECT_TRUE(windows[s]->isVisible());
    }
    EXPECT_EQ(g.grid->getWinStreamState(12), VWG::SmartWnd_Stream_PlayFailed);
}

TEST(GridLayout, CellRuleEdgesWithoutTheScreen)
{
    // The window is never shown: the rule works on the rectangle passed in, so no screenshot is
    // needed.
    QSmartWnd grid;
    grid.resize(600, 600);
    ASSERT_EQ(grid.SetWndDivision(VWG::SmartWnd_Division_20, false), 0);
    QRect cell(0, 0, 600, 600);
    grid.CalcWndVideoFrameRect(2, cell);
    EXPECT_EQ(cell, QRect(0, 300, 100, 100)) << "slot 2 opens row 3";
    // Set again before each call, because the previous call replaced the area with a cell.
    cell = QRect(0, 0, 600, 600);
    grid.CalcWndVideoFrameRect(19, cell);
    EXPECT_EQ(cell, QRect(500, 500, 100, 100)) << "slot 19 closes row 5";
    cell = QRect(0, 0, 600, 600);
    grid.CalcWndVideoFrameRect(-1, cell);
    // A slot below zero yields a null rectangle, not the unchanged input.
    EXPECT_TRUE(cell.isNull());
    QRect rect;
    QPoint pos;
    // Division 20 has slots 0 to 19, so 20 is the first number past the end.
    EXPECT_EQ(grid.GetWndMgrSize(20, rect, pos), -1);
    EXPECT_EQ(grid.GetWndVideoText(-1), "-1");
    EXPECT_EQ(grid.GetWndVideoText(25), "-1");
}

}  // namespace
