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

}  // namespace demotest
