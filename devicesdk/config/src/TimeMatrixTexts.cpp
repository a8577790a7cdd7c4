#include "TimeMatrixTexts.h"

#include <cstdio>
#include <cstdlib>

#include "ConfigLogCodes.h"
#include "TextFields.h"
#include "CheckedText.h"

namespace {

int numberAt(const std::vector<cfgtext::Piece>& pieces, size_t index)
{
    return index < pieces.size() ? cfgtext::Decimal(pieces[index]) : 0;
}

// Year, month, week, day, hour and minute as the text orders them.
void readPoint(const cfgtext::Piece& part, QXDEV_DST_POINT& point)
{
    const auto numbers = cfgtext::Split(part.at, part.length, ",");
    point.nYear = numberAt(numbers, 0);
    point.nMonth = numberAt(numbers, 1);
    point.nWeek = numberAt(numbers, 2);
    point.nDay = numberAt(numbers, 3);
    point.nHour = numberAt(numbers, 4);
    point.nMinute = numberAt(numbers, 5);
}

} // namespace

int cfgtimetext::ReadDstText(const char* text, int length, QXDEV_DST_CFG& dst)
{
    const auto halves = cfgtext::Split(text, static_cast<size_t>(length > 0 ? length : 0), "&&");
    if (halves.size() < 2) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    dst.nReserved[0] = CheckedText::IntOf(halves[0].str().c_str());
    const auto points = cfgtext::Split(halves[1].at, halves[1].length, "::");
    if (points.size() < 2) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    readPoint(points[0], dst.stDSTStart);
    readPoint(points[1], dst.stDSTEnd);
    dst.nDSTType = dst.stDSTStart.nWeek != 0 ? 1 : 0;
    return 0;
}

std::string cfgtimetext::ComposeDstText(const QXDEV_DST_CFG& dst)
{
    const QXDEV_DST_POINT& s = dst.stDSTStart;
    const QXDEV_DST_POINT& e = dst.stDSTEnd;
    char text[160];
    const int n = snprintf(text, sizeof text, "%d&&%d,%d,%d,%d,%d,%d::%d,%d,%d,%d,%d,%d", 1, s.nYear, s.nMonth,
                           s.nWeek, s.nDay, s.nHour, s.nMinute, e.nYear, e.nMonth, e.nWeek, e.nDay, e.nHour, e.nMinute);
    return std::string(text, static_cast<size_t>(n));
}

int cfgtimetext::ReadMatrixText(const char* text, int length, QXDEV_VIDEO_MATRIX_CFG& matrix)
{
    const auto entries = cfgtext::Split(text, static_cast<size_t>(length > 0 ? length : 0), "&&");
    if (entries.size() > static_cast<size_t>(QX_MATRIX_OUTPUTS)) return -1;
    matrix.nMatrixNum = static_cast<int>(entries.size());
    for (size_t k = 0; k < entries.size(); ++k) {
        const auto numbers = cfgtext::Split(entries[k].at, entries[k].length, "::");
        if (numbers.size() < 2) return -1;
        QX_VIDEO_MATRIX_OUTPUT& output = matrix.struMatrix[k];
        output.dwFirstValue = static_cast<uint32_t>(numberAt(numbers, 1));
        output.bTourEnable = static_cast<uint32_t>(numberAt(numbers, 2));
        output.dwSecondValue = static_cast<uint32_t>(numberAt(numbers, 3));
    }
    return 0;
}

int cfgtimetext::ComposeMatrixText(const QXDEV_VIDEO_MATRIX_CFG& matrix, std::string& text)
{
    if (matrix.nMatrixNum <= 0 || matrix.nMatrixNum > QX_MATRIX_OUTPUTS) return -1;
    text.clear();
    for (int k = 0; k < matrix.nMatrixNum; ++k) {
        const QX_VIDEO_MATRIX_OUTPUT& output = matrix.struMatrix[k];
        char entry[64];
        const int n = snprintf(entry, sizeof entry, "%d::%d::%d::%d&&", k, static_cast<int>(output.dwFirstValue),
                               output.bTourEnable ? 1 : 0, static_cast<int>(output.dwSecondValue));
        text.append(entry, static_cast<size_t>(n));
    }
    text.resize(text.size() - 2); // no separator after the last entry
    return 0;
}
