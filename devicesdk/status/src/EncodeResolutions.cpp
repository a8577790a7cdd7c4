// Resolution names as pixel sizes: the fixed names, the names whose size
// follows the video standard, and "<width>x<height>".
#include <cstdlib>
#include <strings.h>

#include "status/EncodeCapsRequests.h"

namespace {

struct Named {
    const char* name;
    uint16_t width;
    uint16_t height;
};

const Named kFixed[] = {
    {"NHD", 640, 360},        {"VGA", 640, 480},        {"QVGA", 320, 240},       {"SVCD", 480, 480},
    {"QQVGA", 160, 128},      {"SVGA", 800, 592},       {"SVGA1", 800, 600},      {"WVGA", 800, 480},
    {"FWVGA", 854, 480},      {"DVGA", 960, 640},       {"XVGA", 1024, 768},      {"WXGA", 1280, 800},
    {"WXGA2", 1280, 768},     {"WXGA3", 1280, 854},     {"WXGA4", 1366, 768},     {"SXGA", 1280, 1024},
    {"SXGA+", 1400, 1050},    {"WSXGA", 1600, 1024},    {"UXGA", 1600, 1200},     {"WUXGA", 1920, 1200},
    {"ND1", 240, 192},        {"720P", 1280, 720},      {"1080P", 1920, 1080},    {"QFHD", 3840, 2160},
    {"1_3M", 1280, 960},      {"1280x960", 1280, 960},  {"2_5M", 1872, 1408},     {"1872x1408", 1872, 1408},
    {"5M", 3744, 1408},       {"3744x1408", 3744, 1408}, {"3M", 2048, 1536},      {"2048x1536", 2048, 1536},
    {"5_0M", 2432, 2048},     {"2432x2048", 2432, 2048}, {"1_2M", 1216, 1024},    {"1216x1024", 1216, 1024},
    {"1408x1024", 1408, 1024}, {"3296x2472", 3296, 2472}, {"5_1M", 2560, 1920},   {"2560x1920", 2560, 1920},
    {"DV720P", 960, 720},     {"640x512", 640, 512},    {"HVGAW", 640, 360},      {"1080N", 960, 1080},
    {"720", 1280, 720},       {"1080", 1920, 1080},
};

// Width, then the height under the 576-line and the 480-line standard.
const struct {
    const char* name;
    uint16_t width;
    uint16_t height[2];
} kStandard[] = {
    {"D1", 704, {576, 480}},   {"HD1", 352, {576, 480}}, {"BCIF", 704, {288, 240}}, {"2CIF", 704, {288, 240}},
    {"CIF", 352, {288, 240}},  {"QCIF", 176, {144, 120}}, {"960H", 960, {576, 480}},
};

bool digits(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

QX_RESOLUTION_INFO ResolutionOfName(const std::string& name, int videoStandard)
{
    QX_RESOLUTION_INFO size{0, 0};
    for (const Named& n : kFixed)
        if (strcasecmp(name.c_str(), n.name) == 0) size = {n.width, n.height};
    for (const auto& s : kStandard)
        if (strcasecmp(name.c_str(), s.name) == 0 && (videoStandard == 0 || videoStandard == 1))
            size = {s.width, s.height[videoStandard]};
    // Only two numbers: a name matched without case ("uxga", "sxga+") also
    // holds an "x".
    const size_t x = name.find('x');
    if (x != std::string::npos && name.find('x', x + 1) == std::string::npos && digits(name.substr(0, x)) &&
        digits(name.substr(x + 1)))
        size = {static_cast<uint16_t>(strtoul(name.substr(0, x).c_str(), nullptr, 10)),
                static_cast<uint16_t>(strtoul(name.substr(x + 1).c_str(), nullptr, 10))};
    return size;
}
