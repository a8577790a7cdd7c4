// Window rectangles of every layout. All sizes are signed 32-bit with
// truncating division; Down(v, n) clears the low bits so that v is a
// multiple of n.
#include "fisheye_public/LayoutCatalogue.h"

#include <cstdint>

namespace fisheye {

namespace {

// Clearing bits only rounds correctly when n is a power of two, so callers pass 2, 4, 8 or 16.
// Down(1083, 16) is 1072; a negative v moves away from zero, so Down(-5, 8) is -8.
int32_t Down(int32_t v, int32_t n) { return v & -n; }

// Writes straight into the caller's format, which it does not own. It does not check k against the
// size of the windows array, so the caller must provide room for the largest layout, nine windows.
class Layout {
public:
    Layout(FISHEYE_OutputFormat* format, int32_t mount) : m_format(format), m_mount(mount) {}

    // Window k with the builder's mount; the total is its right and bottom edge.
    void Window(int k, int32_t kind, int32_t x, int32_t y, int32_t width, int32_t height)
    {
        FISHEYE_WinInfo& w = m_format->windows[k];
        w.mountMode = m_mount;
        w.kind = kind;
        w.width = width;
        w.height = height;
        w.x = static_cast<int16_t>(x);
        w.y = static_cast<int16_t>(y);
        // The count is set from k rather than incremented, so the highest window must be written
        // last.
        m_format->windowCount = k + 1;
        // Each call replaces the totals. A builder therefore has to finish on the window touching
        // the right and bottom edges, or correct the extent with Total afterwards.
        m_format->totalWidth = x + width;
        m_format->totalHeight = y + height;
    }
    void Total(int32_t width, int32_t height)
    {
        m_format->totalWidth = width;
        m_format->totalHeight = height;
    }
    // Windows in a grid of `columns`, row by row, all w x h, from window `first`.
    void Grid(int first, int count, int columns, int32_t x0, int32_t w, int32_t h, int32_t kind = FISHEYE_WIN_REGION)
    {
        // With first 1, count 4 and columns 2, k = 3 gives window 4 at column 1, row 1, which
        // leaves the totals at the grid's far corner.
        for (int k = 0; k < count; ++k)
            Window(first + k, kind, x0 + (k % columns) * w, (k / columns) * h, w, h);
    }
    FISHEYE_OutputFormat* format() { return m_format; }

private:
    FISHEYE_OutputFormat* m_format;
    int32_t m_mount;
};

void Original(Layout& l, int32_t W, int32_t H)
{
    // For 1920 x 1080 the side is 1072 and x is 424. An output two or more pixels narrower than
    // the side makes x negative, which GetSubModeInfo refuses.
    const int32_t side = Down(H, 16);
    l.Window(0, FISHEYE_WIN_ORIGINAL, (W - side) / 2, 0, side, side);
}

void OnePanorama(Layout& l, int32_t W, int32_t H)
{
    // The strip keeps a 6:1 shape: 1920 x 1080 gives 1920 x 320. When the height is the tighter
    // limit the width follows it, so 1920 x 200 gives 1200 x 200.
    int32_t w = Down(W, 8), h = Down(w / 6, 8);
    if (H < h) {
        h = Down(H, 8);
        w = 6 * h;
    }
    l.Window(0, FISHEYE_WIN_PANORAMA, 0, 0, w, h);
}

void TwoPanoramas(Layout& l, int32_t W, int32_t H)
{
    const int32_t w = Down(W, 8);
    int32_t h = Down(w / 3, 8);
    // Only the height shrinks here, so the 3:1 shape is given up to keep the full width: 1920 x
    // 1080 gives two strips of 536 rows instead of 640.
    if (H < 2 * h) h = Down(H / 2, 8);
    l.Window(0, FISHEYE_WIN_PANORAMA, 0, 0, w, h);
    l.Window(1, FISHEYE_WIN_PANORAMA, 0, h, w, h);
}

void PanoramaAndRegion(Layout& l, int32_t W, int32_t H)
{
    const int32_t w = Down(W, 8), hP = Down(w / 6, 8);
    int32_t hR = Down(w * 7 / 12, 8);
    // The panorama keeps its height and the region takes what is left: at 1920 x 1080 the region
    // drops from 1120 to 760 rows above a strip of 320. With fewer than 8 rows left it becomes
    // empty or negative and the layout is refused.
    if (H < hR + hP) hR = Down(H - hP, 8);
    l.Window(0, FISHEYE_WIN_REGION, 0, 0, w, hR);
    l.Window(1, FISHEYE_WIN_PANORAMA, 0, hR, w, hP);
}

void OriginalAndRegion(Layout& l, int32_t W, int32_t)
{
    // The square's side comes from the width alone; 1920 gives 864, leaving a region 1056 wide.
    const int32_t q = Down(W * 9 / 20, 16);
    l.Window(0, FISHEYE_WIN_ORIGINAL, 0, 0, q, q);
    l.Window(1, FISHEYE_WIN_REGION, q, 0, Down(W - q, 8), q);
}

void OriginalAndTwoRegions(Layout& l, int32_t W, int32_t s)
{
    const int32_t q = Down(s, 16), r = Down((W - q) / 2, 8);
    l.Window(0, FISHEYE_WIN_ORIGINAL, 0, 0, q, q);
    l.Grid(1, 2, 2, q, r, q);
}

// A square overview (original or panorama) left of a 2 x 2 grid of regions.
void OverviewAndFourRegions(Layout& l, int32_t W, int32_t s, int32_t overviewKind, int32_t rounding)
{
    // Since s is W * H / (W + H), the space beside the square has about the output's own aspect,
    // and so does each of the four cells. For 1920 x 1080, s is 691, q is 688, and the cells are
    // 616 x 344.
    const int32_t q = Down(s, 16), r = Down((W - q) / 2, rounding), h = q / 2;
    l.Window(0, overviewKind, 0, 0, q, q);
    l.Grid(1, 4, 2, q, r, h);
}

// A 2 x 2 grid; window 0 of kind `first`, the others regions.
void FourGrid(Layout& l, int32_t w, int32_t h, int32_t first)
{
    l.Grid(0, 4, 2, 0, w, h);
    l.format()->windows[0].kind = first;
}

void OriginalAndEightRegions(Layout& l, int32_t W, int32_t H)
{
    const int32_t w = Down(W / 3, 4), h = Down(H / 3, 16);
    l.Grid(0, 9, 3, 0, w, h);
    // Cell 4 is the middle of the 3 x 3 grid. Its kind is changed after Grid, which gives every
    // cell the same one.
    l.format()->windows[4].kind = FISHEYE_WIN_ORIGINAL;
}

void PanoramaAndSixRegions(Layout& l, int32_t W, int32_t H)
{
    // For 1920 x 1080 the cells start at 640 x 480, but two rows plus the strip of 320 need 1280
    // rows, so h becomes 380 and the strip starts at row 760.
    const int32_t a = Down(W, 8), w = Down(a / 3, 4), b = Down(a / 6, 4);
    int32_t h = Down(w * 3 / 4, 4);
    // A picture lower than the strip leaves no room for the regions (the
    // halving of a negative remainder as an unsigned value would make them
    // enormous): they become empty and the layout is refused.
    if (H < 2 * h + b) h = H > b ? Down((H - b) >> 1, 4) : 0;
    l.Grid(0, 6, 3, 0, w, h);
    l.Window(6, FISHEYE_WIN_PANORAMA, 0, 2 * h, 3 * w, Down(W / 6, 8));
}

int Floating(Layout& l, int32_t W, int32_t H, FISHEYE_Size f, bool fourRegions)
{
    if (f.width <= 0 || f.height <= 0) return FISHEYE_ERR_NULL;
    const int32_t w = Down(W / 2, 4), h = fourRegions ? Down(H / 2, 8) : Down(H, 16);
    const int regions = fourRegions ? 4 : 2;
    l.Grid(0, regions, 2, 0, w, h);
    l.Total(2 * w, fourRegions ? 2 * h : h);
    const int32_t fw = Down(f.width, 16), fh = Down(f.height, 16);
    FISHEYE_OutputFormat* format = l.format();
    // The grid's extent is saved before the floating window is written, because Window would
    // replace it with that window's own corner; the Total call below puts it back.
    const int32_t totalW = format->totalWidth, totalH = format->totalHeight;
    l.Window(regions, FISHEYE_WIN_ORIGINAL, (totalW - fw) / 2, fourRegions ? (totalH - fh) / 2 : totalH - fh, fw, fh);
    l.Total(totalW, totalH);
    // The rounded size is handed back through the field the request came from. A side below 16
    // rounds to zero and is refused by the final check in GetSubModeInfo.
    format->floatSize = {fw, fh};
    return 0;
}

void WallPanoramaAndEightRegions(Layout& l, int32_t W, int32_t H)
{
    // The last column and row take the remainder, and the start positions are running sums, so the
    // cells meet without gaps. A width of 1280 splits into 428, 424 and 428.
    const int32_t wM = Down(W / 3, 8), wL = Down((W - wM) / 2, 2), wR = Down(W - wM - wL, 2);
    const int32_t hM = Down(H / 3, 2), hT = Down((H - hM) / 2, 2), hB = Down(H - hT - hM, 2);
    const int32_t xs[3] = {0, wL, wL + wM}, ws[3] = {wL, wM, wR};
    const int32_t ys[3] = {0, hT, hT + hM}, hs[3] = {hT, hM, hB};
    for (int k = 0; k < 9; ++k)
        l.Window(k, k == 4 ? FISHEYE_WIN_PANORAMA : FISHEYE_WIN_REGION, xs[k % 3], ys[k / 3], ws[k % 3], hs[k / 3]);
}

// The ceiling and floor builders (and the wall ones) by calibrate mode; -4
// when the mode has no layout for the mount.
int BuildCeilingOrFloor(Layout& l, FISHEYE_OptParam* opt, int32_t W, int32_t H, int32_t s)
{
    const bool ceiling = opt->mountMode == FISHEYE_MOUNT_CEIL;
    switch (opt->calibrateMode) {
    case FISHEYE_CALIB_1P: OnePanorama(l, W, H); return 0;
    case FISHEYE_CALIB_1P_1R: PanoramaAndRegion(l, W, H); return 0;
    case FISHEYE_CALIB_2P: TwoPanoramas(l, W, H); return 0;
    case FISHEYE_CALIB_1O_3R: FourGrid(l, Down(W / 2, 4), Down(H / 2, 8), FISHEYE_WIN_ORIGINAL); return 0;
    case FISHEYE_CALIB_1O_2R: OriginalAndTwoRegions(l, W, s); return 0;
    case FISHEYE_CALIB_1O_4R: OverviewAndFourRegions(l, W, s, FISHEYE_WIN_ORIGINAL, 4); return 0;
    case FISHEYE_CALIB_1P_6R: PanoramaAndSixRegions(l, W, H); return 0;
    case FISHEYE_CALIB_1O_8R: OriginalAndEightRegions(l, W, H); return 0;
    case FISHEYE_CALIB_1F_2R: return Floating(l, W, H, opt->outputFormat->floatSize, false);
    case FISHEYE_CALIB_1F_4R: return Floating(l, W, H, opt->outputFormat->floatSize, true);
    case FISHEYE_CALIB_2R: l.Grid(0, 2, 2, 0, Down(W / 2, 4), Down(H, 16)); return 0;
    case FISHEYE_CALIB_4R: FourGrid(l, Down(W / 2, 4), Down(H / 2, 8), FISHEYE_WIN_REGION); return 0;
    case FISHEYE_CALIB_PHONE:
        if (!ceiling) return FISHEYE_ERR_PARAM;
        l.Window(0, FISHEYE_WIN_REGION, 0, 0, Down(W, 4), Down(H, 8));
        return 0;
    case FISHEYE_CALIB_1O_1R: OriginalAndRegion(l, W, H); return 0;
    case FISHEYE_CALIB_1R: l.Window(0, FISHEYE_WIN_REGION, 0, 0, Down(W, 4), Down(H, 8)); return 0;
    default: return FISHEYE_ERR_PARAM;
    }
}

int BuildWall(Layout& l, FISHEYE_OptParam* opt, int32_t W, int32_t H, int32_t s)
{
    switch (opt->calibrateMode) {
    case FISHEYE_CALIB_1P: l.Window(0, FISHEYE_WIN_PANORAMA, 0, 0, Down(W, 8), Down(H, 4)); return 0;
    case FISHEYE_CALIB_1P_3R: FourGrid(l, Down(W / 2, 8), Down(H / 2, 8), FISHEYE_WIN_PANORAMA); return 0;
    case FISHEYE_CALIB_1P_4R: OverviewAndFourRegions(l, W, s, FISHEYE_WIN_PANORAMA, 2); return 0;
    case FISHEYE_CALIB_1P_8R: WallPanoramaAndEightRegions(l, W, H); return 0;
    case FISHEYE_CALIB_1PF_4R: {
        const int result = Floating(l, W, H, opt->outputFormat->floatSize, true);
        // Floating marks its overlay as an original, so the kind is changed afterwards, and only
        // on success, since a refused size writes no windows.
        if (result == 0) l.format()->windows[4].kind = FISHEYE_WIN_PANORAMA;
        return result;
    }
    case FISHEYE_CALIB_4R: FourGrid(l, Down(W / 2, 4), Down(H / 2, 8), FISHEYE_WIN_REGION); return 0;
    default: return FISHEYE_ERR_PARAM;
    }
}

}  // namespace

int GetSubModeInfo(FISHEYE_OptParam* opt)
{
    if (opt == nullptr || opt->outputFormat == nullptr || opt->outputFormat->windows == nullptr)
        return FISHEYE_ERR_NULL;
    FISHEYE_OutputFormat* format = opt->outputFormat;
    const int32_t W = format->size.width, H = format->size.height;
    // The sum is tested in 64 bits because W + H is later computed in 32 bits as a divisor.
    if (W <= 0 || H <= 0 || int64_t(W) + H > INT32_MAX) return FISHEYE_ERR_NULL;
    int result = 0;
    // This mode is handled before the mount is looked at, so it works for any mount value and its
    // window is recorded as ceiling.
    if (opt->calibrateMode == FISHEYE_CALIB_1O) {
        Layout l(format, FISHEYE_MOUNT_CEIL);
        Original(l, W, H);
    } else {
        const int32_t s = static_cast<int32_t>(int64_t(W) * H / (W + H));
        const int32_t mount = opt->mountMode;
        if (mount == FISHEYE_MOUNT_CEIL || mount == FISHEYE_MOUNT_FLOOR) {
            Layout l(format, mount);
            result = BuildCeilingOrFloor(l, opt, W, H, s);
        } else if (mount == FISHEYE_MOUNT_WALL) {
            Layout l(format, FISHEYE_MOUNT_WALL);
            result = BuildWall(l, opt, W, H, s);
        } else {
            result = FISHEYE_ERR_PARAM;
        }
    }
    if (result != 0) return result;
    // The builders do not check their own rounding; empty windows and negative positions are
    // caught here for all of them.
    for (int k = 0; k < format->windowCount; ++k) {
        const FISHEYE_WinInfo& w = format->windows[k];
        if (w.width <= 0 || w.height <= 0 || w.x < 0 || w.y < 0) return FISHEYE_ERR_PARAM;
    }
    return format->totalWidth > 0 && format->totalHeight > 0 ? 0 : FISHEYE_ERR_PARAM;
}

}  // namespace fisheye
