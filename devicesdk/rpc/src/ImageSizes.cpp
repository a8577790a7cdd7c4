// Image-size codes: the sizes the binary records mean and the names devices
// give them.
#include "rpc/ImageSizes.h"

#include <strings.h>

namespace {

struct ImageSize {
    int width;
    int height;
    int ntscHeight; // codes 0-4; otherwise the same as `height`
};

// Position is the code. Code 23 is 2050 high and codes 30-32 are the small
// 16:9 sizes, whatever their names say.
const ImageSize kSizes[] = {
    {704, 576, 480},   {352, 576, 480},   {704, 288, 240},   {352, 288, 240},   {176, 144, 120},
    {640, 480, 480},   {320, 240, 240},   {480, 480, 480},   {160, 128, 128},   {800, 592, 592},
    {1024, 768, 768},  {1280, 800, 800},  {1280, 1024, 1024}, {1600, 1024, 1024}, {1600, 1200, 1200},
    {1920, 1200, 1200}, {240, 192, 192},  {1280, 720, 720},  {1920, 1080, 1080}, {1280, 960, 960},
    {1872, 1408, 1408}, {3744, 1408, 1408}, {2048, 1536, 1536}, {2432, 2050, 2050}, {1216, 1024, 1024},
    {1408, 1024, 1024}, {3296, 2472, 2472}, {2560, 1920, 1920}, {960, 576, 576},  {960, 720, 720},
    {640, 360, 360},   {320, 180, 180},   {160, 90, 90},
};
const int kSizeCount = static_cast<int>(sizeof(kSizes) / sizeof(kSizes[0]));
static_assert(sizeof(kSizes) / sizeof(kSizes[0]) == 33, "codes 0-32");

const int kNtscLookup960H = 480; // 960H is 960×576 to read, but found from 960×480 on NTSC

struct ResolutionName {
    const char* name;
    int code;
};
const ResolutionName kNames[] = {
    {"D1", 0},         {"HD1", 1},          {"BCIF", 2},        {"2CIF", 2},        {"CIF", 3},
    {"QCIF", 4},       {"VGA", 5},          {"QVGA", 6},        {"SVCD", 7},        {"QQVGA", 8},
    {"SVGA", 9},       {"XVGA", 10},        {"WXGA", 11},       {"SXGA", 12},       {"WSXGA", 13},
    {"UXGA", 14},      {"WUXGA", 15},       {"ND1", 16},        {"720", 17},        {"1080", 18},
    {"1_3M", 19},      {"1280x960", 19},    {"2_5M", 20},       {"1872x1408", 20},  {"5M", 21},
    {"3744x1408", 21}, {"3M", 22},          {"2048x1536", 22},  {"5_0M", 23},       {"2432x2048", 23},
    {"1_2M", 24},      {"1216x1024", 24},   {"1408x1024", 25},  {"3296x2472", 26},  {"5_1M", 27},
    {"2560x1920", 27}, {"960H", 28},        {"DV720P", 29},     {"2560x1600", 30},  {"2336x1752", 31},
    {"2592x2048", 32},
};

bool dependsOnStandard(int code) { return code <= 4 || code == 28; }

} // namespace

void Video_ImageSize_ToWH(int code, int standard, int& width, int& height)
{
    if (code < 0 || code >= kSizeCount) return;
    width = kSizes[code].width;
    height = standard != 0 && code <= 4 ? kSizes[code].ntscHeight : kSizes[code].height;
}

void Video_WHTo_ImageSize(int& code, int standard, int width, int height)
{
    for (int c = 0; c < kSizeCount; ++c) {
        if (kSizes[c].width != width) continue;
        if (!dependsOnStandard(c)) {
            if (kSizes[c].height == height) {
                code = c;
                return;
            }
            continue;
        }
        if (standard != 0 && standard != 1) continue;
        const int wanted = standard == 0 ? kSizes[c].height : (c == 28 ? kNtscLookup960H : kSizes[c].ntscHeight);
        if (wanted == height) {
            code = c;
            return;
        }
    }
}

int ParseResolutionString(const char* name)
{
    if (!name) return 255;
    for (const ResolutionName& entry : kNames)
        if (strcasecmp(name, entry.name) == 0) return entry.code;
    return 255;
}
