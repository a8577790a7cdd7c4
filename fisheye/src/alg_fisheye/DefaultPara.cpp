// Makes the presets of a freshly chosen layout the live views and sizes the
// layout's maps, its coarse grid and the block remapper's geometry.
#include <algorithm>
#include <cstdlib>

#include "fisheye/SphereGeometry.h"
#include "fisheye_public/ViewDefaults.h"

namespace fisheye {

namespace {

// The enumerators index the second dimension of kRemapLimits, so their order must match the
// table's columns.
enum SourceClass { SOURCE_SMALL, SOURCE_1024, SOURCE_960, SOURCE_OTHER };

// Above 576 lines only the exact heights 1024 and 960 have a class of their own; 720 or 1080 lines
// give SOURCE_OTHER.
SourceClass ClassOf(int h)
{
    if (h <= 576) return SOURCE_SMALL;
    if (h == 1024) return SOURCE_1024;
    if (h == 960) return SOURCE_960;
    return SOURCE_OTHER;
}

// Largest source window of one block (lines, pixels) per source class.
enum RemapTable { TABLE_A, TABLE_B, TABLE_C, TABLE_D, TABLE_E, TABLE_NONE };
// Indexed by RemapTable, then SourceClass, then 0 for lines and 1 for pixels. TABLE_NONE has no
// row here, so it must be turned away before the lookup.
const uint8_t kRemapLimits[5][4][2] = {
    {{130, 136}, {132, 136}, {130, 134}, {116, 120}},
    {{130, 100}, {132, 100}, {136, 96}, {132, 80}},
    {{132, 136}, {130, 136}, {126, 134}, {116, 120}},
    {{91, 95}, {94, 97}, {89, 93}, {118, 122}},
    {{85, 88}, {93, 98}, {86, 90}, {114, 118}},
};

// Grid nodes along a length: coarse (32-pixel cells) above 576 lines.
int32_t Nodes(int32_t v, int32_t height) { return height > 576 ? (32 + v - 2) >> 5 : (8 + v - 2) >> 3; }
// Nodes of two separately gridded halves with 32-pixel cells, whatever the height: 1280 gives 640
// + 30 = 670, >> 5 = 20 cells, 21 nodes per half, 42 in all.
int32_t Half(int32_t v) { return (((v / 2 + 30) >> 5) + 1) * 2; }

// Selects the lengths from which gridMap is sized; GRID_KEEP leaves its present size alone.
enum GridRule { GRID_KEEP, GRID_TOTAL, GRID_HALF_TOTAL, GRID_HALF_SOURCE, GRID_SUB };

struct ModeRow {
    int modes[4];           // 0 ends the list
    RemapTable table;
    GridRule grid;
    int sub;                // the sub-window of GRID_SUB
    int columns, rows;      // grid multiples of GRID_SUB
    int staleLast;          // views 0..staleLast go stale; -1 none
    int floatWindow;        // -1: no floating map
};

// A mode may stand in one row only, since the first match wins. Modes 25, 28, 39 and 42 have no
// row and are rejected. Short mode lists are padded with zeros by the initialisation.
const ModeRow kRows[] = {
    {{1, 22, 36, 48}, TABLE_A, GRID_TOTAL, 0, 0, 0, 0, -1},
    {{2, 4}, TABLE_NONE, GRID_KEEP, 0, 0, 0, -1, -1},
    {{3}, TABLE_D, GRID_KEEP, 0, 0, 0, 1, -1},
    {{5}, TABLE_E, GRID_KEEP, 0, 0, 0, 1, -1},
    {{6, 14}, TABLE_B, GRID_HALF_SOURCE, 0, 0, 0, 3, -1},
    {{7}, TABLE_A, GRID_TOTAL, 0, 0, 0, 0, -1},
    {{10}, TABLE_B, GRID_TOTAL, 0, 0, 0, 0, -1},
    {{12}, TABLE_C, GRID_TOTAL, 0, 0, 0, 0, -1},
    {{8}, TABLE_A, GRID_HALF_TOTAL, 0, 0, 0, 3, -1},
    {{11}, TABLE_B, GRID_HALF_TOTAL, 0, 0, 0, 3, -1},
    {{13}, TABLE_C, GRID_HALF_TOTAL, 0, 0, 0, 3, -1},
    {{9}, TABLE_A, GRID_KEEP, 0, 0, 0, 0, -1},
    {{15, 29}, TABLE_B, GRID_SUB, 1, 2, 2, 1, -1},
    {{16, 30}, TABLE_B, GRID_SUB, 1, 2, 2, 3, -1},
    {{17, 31}, TABLE_A, GRID_SUB, 0, 1, 1, 1, -1},
    {{18, 32}, TABLE_A, GRID_SUB, 0, 3, 2, 6, -1},
    {{19, 33}, TABLE_A, GRID_SUB, 0, 3, 3, 8, -1},
    {{20, 34}, TABLE_A, GRID_SUB, 1, 2, 2, 4, -1},
    {{21, 35}, TABLE_B, GRID_SUB, 1, 2, 1, 2, -1},
    {{23, 37}, TABLE_B, GRID_SUB, 1, 2, 1, 1, -1},
    {{24}, TABLE_A, GRID_SUB, 1, 2, 2, 3, -1},
    {{26, 40}, TABLE_B, GRID_SUB, 1, 2, 1, 2, 2},
    {{27, 41, 47}, TABLE_B, GRID_SUB, 1, 3, 2, 4, 4},
    {{38}, TABLE_C, GRID_SUB, 1, 2, 2, 3, -1},
    {{43, 46}, TABLE_B, GRID_SUB, 1, 2, 2, 3, -1},
    {{44}, TABLE_B, GRID_SUB, 1, 3, 2, 4, -1},
    {{45}, TABLE_B, GRID_SUB, 0, 3, 3, 8, -1},
};

// The test against 0 keeps show mode 0 from matching the padding of a short list.
const ModeRow* RowOf(int mode)
{
    for (const ModeRow& row : kRows)
        for (int m : row.modes)
            if (m != 0 && m == mode) return &row;
    return nullptr;
}

}  // namespace

// The presets are copied before the mode is looked up, so an unknown mode returns
// FISHEYE_ERR_PARAM with the views, panorama values and rotation already replaced.
int Set_Default_Para(void* handle)
{
    auto* p = static_cast<ParaInstance*>(handle);
    const PresetTable& t = *p->presets;
    for (int i = 0; i < 9; ++i) {
        p->views[i].tilt = t.region[i].tilt;
        p->views[i].pan = t.region[i].pan;
        p->views[i].hfov = t.region[i].hfov;
        p->views[i].vfov = t.region[i].vfov;
    }
    p->origRotation = t.origRotation;
    p->panoAppliedShift = t.panoAppliedShift;
    p->panoShift = t.panoShift;
    p->panoUpper = t.panoUpper;
    p->panoLower = t.panoLower;
    p->panoBaseReady = 0;
    // Eight rotation units make one table step, so a full turn is 46080: a = -11520 gives index
    // 1440, a quarter turn. The cosine is the same for both signs, while the sine is negated for a
    // negative rotation.
    const int32_t a = p->origRotation;
    // The table covers one turn; a rotation kept within a turn stays inside it.
    const int32_t index = std::min<int32_t>(std::abs(a) >> 3, 5760);
    p->origRotCos = M_COS[index];
    p->origRotSin = static_cast<int16_t>(a >= 0 ? M_SIN[index] : -M_SIN[index]);

    const ModeRow* row = RowOf(p->showMode);
    if (row == nullptr) return FISHEYE_ERR_PARAM;
    const FISHEYE_OutputFormat& format = *p->optParam->outputFormat;
    p->outWidth = static_cast<int16_t>(format.totalWidth);
    p->outHeight = static_cast<int16_t>(format.totalHeight);
    // Modes 6 and 14 build their map at the size of the source picture, not of the output.
    if (row->grid == GRID_HALF_SOURCE) {
        p->outWidth = p->srcWidth;
        p->outHeight = p->srcHeight;
    }
    p->map.width = p->outWidth;
    p->map.height = p->outHeight;
    // Modes 2 and 4 leave here: block limits, shifts and grid keep their former values.
    if (row->table == TABLE_NONE) return 0;

    const SourceClass source = ClassOf(p->srcHeight);
    p->remapParamA = kRemapLimits[row->table][source][0];
    p->remapParamB = kRemapLimits[row->table][source][1];
    p->blockShiftX = (row->table == TABLE_D || row->table == TABLE_E) && source == SOURCE_OTHER ? 7 : 6;
    p->blockShiftY = 6;
    switch (row->grid) {
    case GRID_TOTAL:
        // The total height picks the cell size for both directions. For 1920 x 1080, 1950 >> 5 =
        // 60 and 1110 >> 5 = 34, giving 61 x 35 nodes.
        p->gridMap.width = static_cast<int16_t>(Nodes(format.totalWidth, format.totalHeight) + 1);
        p->gridMap.height = static_cast<int16_t>(Nodes(format.totalHeight, format.totalHeight) + 1);
        break;
    case GRID_HALF_TOTAL:
        p->gridMap.width = static_cast<int16_t>(Half(format.totalWidth));
        p->gridMap.height = static_cast<int16_t>(Half(format.totalHeight));
        break;
    case GRID_HALF_SOURCE:
        p->gridMap.width = static_cast<int16_t>(Half(p->srcWidth));
        p->gridMap.height = static_cast<int16_t>(Half(p->srcHeight));
        break;
    case GRID_SUB: {
        const FISHEYE_WinInfo& sub = format.windows[row->sub];
        // One window's grid is repeated per column and row. In mode 27 with a 640 x 480 window 1,
        // the 8-pixel cells give 81 x 61 nodes, so the grid becomes 243 x 122.
        p->gridMap.width = static_cast<int16_t>(row->columns * (Nodes(sub.width, sub.height) + 1));
        p->gridMap.height = static_cast<int16_t>(row->rows * (Nodes(sub.height, sub.height) + 1));
        break;
    }
    case GRID_KEEP: break;
    }
    if (row->floatWindow >= 0) {
        p->floatMap.width = static_cast<int16_t>(format.windows[row->floatWindow].width);
        p->floatMap.height = static_cast<int16_t>(format.windows[row->floatWindow].height);
    }
    // staleLast is inclusive, and -1 skips the loop. Clearing mapReady makes the map builders
    // compute these views again from the new presets.
    for (int i = 0; i <= row->staleLast; ++i) p->views[i].mapReady = 0;
    return 0;
}

}  // namespace fisheye
