#pragma once
// The main window's grid as the demo shows it: where each cell's video lies
// on the screen, for the screen tests.
#include "DemoPictures.h"

#include <sstream>
#include <string>

namespace demotest {

// The plug-in pane covers the main window right of its 342-pixel column and
// below its 60-pixel title; its 2x2 grid has cells of 340x275 on a 1-pixel
// frame, each a 35-pixel band over a 338x238 video.
constexpr int kPaneX = 342, kPaneY = 60;
constexpr int kCellWidth = 340, kCellHeight = 275, kBand = 35;
constexpr int kVideoWidth = 338, kVideoHeight = 238;
inline const std::string kVideoSize = std::to_string(kVideoWidth) + "x" + std::to_string(kVideoHeight);

// Cell `cell`'s video cut from `screen`, at the main window's place `main`.
inline std::string cellPicture(const std::string& screen, const std::string& main, int cell, const std::string& out) {
    std::istringstream at(main);
    int x = 0, y = 0;
    at >> x >> y;
    return cropped(screen, x + kPaneX + 1 + kCellWidth * (cell % 2),
                   y + kPaneY + 1 + kCellHeight * (cell / 2) + kBand, kVideoSize, out);
}

// The surface writes its notices in this grey.
constexpr char kNoticeGrey[] = "#7a7a7a";

// The band above cell `cell`'s video (its name and bit rate) cut from `screen`.
inline std::string cellBand(const std::string& screen, const std::string& main, int cell, const std::string& out) {
    std::istringstream at(main);
    int x = 0, y = 0;
    at >> x >> y;
    return cropped(screen, x + kPaneX + 1 + kCellWidth * (cell % 2), y + kPaneY + 1 + kCellHeight * (cell / 2),
                   std::to_string(kVideoWidth) + "x" + std::to_string(kBand), out);
}

// Within a band: the window's name at (3, 3), its bit rate ("250KB/s")
// at (26, 17), behind the stream type; the rate's text begins at row 20,
// below the descenders of the name.
constexpr int kNameX = 3, kNameY = 3, kRateX = 26, kRateY = 20;
const char kNameSize[] = "127x16", kRateSize[] = "55x12";

// The width of the bright text in the part (x, y, size) of `picture`; 0 when
// it holds none.
inline int textWidth(const std::string& picture, int x, int y, const std::string& size) {
    const std::string width = cloudtest::runCommand(
        "convert " + picture + " -crop " + size + "+" + std::to_string(x) + "+" + std::to_string(y) +
        " +repage -colorspace gray -threshold 50% -format '%[fx:maxima.r > 0 ? 1 : 0] %@' info: 2>/dev/null");
    std::istringstream read(width);
    int any = 0, w = 0;
    read >> any >> w;  // "%@" is the trim box, "WxH+X+Y"
    return any ? w : 0;
}

}  // namespace demotest
