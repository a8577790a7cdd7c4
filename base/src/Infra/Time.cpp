// CTime: construction, comparison, arithmetic, and the pattern-driven
// format and parse with the process-wide display settings.

#include <cstdio>
#include <cstring>
#include <string>

#include "Infra/Error.h"
#include "Infra/PrintLog.h"
#include "Infra/Thread.h"
#include "Infra/Time.h"

namespace Velkor {
namespace Infra {

namespace {

// Display settings of setFormat. Plain values: set once at start-up.
const char kDefaultFormat[] = "yyyy-MM-dd HH:mm:ss";
std::string& formatPattern() {
    static std::string* pattern = new std::string(kDefaultFormat);  // lives to process end
    return *pattern;
}
int s_dateFormat = 0;
char s_dateSeparator = '-';
bool s_12hour = false;

// Date order from the first 'y', 'M' and 'd' of a pattern: 0 y-M-d,
// 1 M-d-y, 2 d-M-y, -1 none of these (a missing letter lies beyond the end).
int dateOrderOf(const char* pattern) {
    const size_t len = std::strlen(pattern);
    auto firstOf = [&](char c) {
        const char* p = std::strchr(pattern, c);
        return p ? static_cast<size_t>(p - pattern) : len;
    };
    const size_t y = firstOf('y'), m = firstOf('M'), d = firstOf('d');
    // A missing letter counts as standing at the end. "MM/dd" gives M 0, d 3, y 5 and so order 1,
    // while "HH:mm" puts all three at 5, fails each strict comparison and gives -1.
    if (y < m && m < d)
        return 0;
    if (m < d && d < y)
        return 1;
    if (d < m && m < y)
        return 2;
    return -1;
}

int countOf(const char* pattern, char c) {
    int n = 0;
    for (; *pattern; ++pattern)
        n += *pattern == c;
    return n;
}

size_t runLength(const char* p, char c) {
    size_t n = 0;
    while (p[n] == c)
        ++n;
    return n;
}

// A field of one or two digits: two when the run is long or the value needs them.
void appendNumber(std::string& out, int value, size_t run) {
    char text[16];
    std::snprintf(text, sizeof text, run >= 2 || value > 9 ? "%02d" : "%d", value);
    out += text;
}

// Clears the six fields that comparison looks at; the weekday and the daylight-saving flag keep
// their values.
void zeroDateTime(SystemTime& t) {
    t.year = t.month = t.day = t.hour = t.minute = t.second = 0;
}

}  // namespace

// The fourth value is the weekday, not the hour: 1 January 2000 was a Saturday (6) and 1 January
// 2038 a Friday (5). Both limits are therefore at midnight. The default clock-setting hooks clamp
// to this range.
const CTime CTime::minTime(SystemTime{2000, 1, 1, 6, 0, 0, 0, 0});
const CTime CTime::maxTime(SystemTime{2038, 1, 1, 5, 0, 0, 0, 0});

CTime::CTime(uint64_t utcSeconds) : SystemTime() {
    utc_to_time(utcSeconds, *this);
}

CTime::CTime(int year_, int month_, int day_, int hour_, int minute_, int second_) : SystemTime() {
    year = year_;
    month = month_;
    day = day_;
    hour = hour_;
    minute = minute_;
    second = second_;
    normalize_time(*this);
}

void CTime::breakTime(uint64_t utcSeconds) {
    utc_to_time(utcSeconds, *this);
}

int64_t CTime::makeTime() const {
    return time_to_utc(*this);
}

namespace {
// Three-way comparison of year, month, day, hour, minute, second.
int compareFields(const SystemTime& a, const SystemTime& b) {
    const int SystemTime::*fields[] = {&SystemTime::year, &SystemTime::month, &SystemTime::day,
                                       &SystemTime::hour, &SystemTime::minute, &SystemTime::second};
    // The fields run from the largest unit to the smallest, so the first difference decides.
    // Weekday and daylight-saving flag take no part, and two times that differ only there are
    // equal.
    for (auto f : fields) {
        if (a.*f != b.*f)
            return a.*f < b.*f ? -1 : 1;
    }
    return 0;
}
}  // namespace

bool CTime::operator==(const CTime& o) const { return compareFields(*this, o) == 0; }
bool CTime::operator!=(const CTime& o) const { return compareFields(*this, o) != 0; }
bool CTime::operator<(const CTime& o) const { return compareFields(*this, o) < 0; }
bool CTime::operator>(const CTime& o) const { return compareFields(*this, o) > 0; }
bool CTime::operator<=(const CTime& o) const { return compareFields(*this, o) <= 0; }
bool CTime::operator>=(const CTime& o) const { return compareFields(*this, o) >= 0; }

int64_t CTime::operator-(const CTime& other) const {
    return time_to_seconds(*this) - time_to_seconds(other);
}

CTime CTime::operator+(int64_t seconds) const {
    CTime t(*this);
    t += seconds;
    return t;
}

CTime CTime::operator-(int64_t seconds) const {
    CTime t(*this);
    t -= seconds;
    return t;
}

CTime& CTime::operator+=(int64_t seconds) {
    const int64_t s = time_to_seconds(*this) + seconds;
    // A negative sum is held at 0, since the cast to unsigned would otherwise turn it into a huge
    // time.
    seconds_to_time(s < 0 ? 0 : static_cast<uint64_t>(s), *this);
    return *this;
}

CTime& CTime::operator-=(int64_t seconds) {
    // Negating INT64_MIN would overflow; any such move ends at 1970 anyway.
    return *this += (seconds == INT64_MIN ? INT64_MAX : -seconds);
}

// Each mask bit makes the pattern decide something that setFormat's settings decide otherwise: 1
// the separators, 2 the date order, 4 the 12-hour clock. The buffer's size is not passed in, so
// the caller must provide room for the whole text and its terminating zero.
void CTime::format(char* buf, const char* pattern, int mask) const {
    INFRA_ASSERT(buf);
    // Set first, so that a null pattern or one without a date order leaves an empty string.
    buf[0] = '\0';
    if (!pattern)
        return;

    // The date texts, one per slot.
    std::string yearText, monthText, dayText;
    // Letters are counted over the whole pattern, not per run. Three or more 'y' give a four-digit
    // year, one or two give the last two digits.
    const int ys = countOf(pattern, 'y'), ms = countOf(pattern, 'M'), ds = countOf(pattern, 'd');
    char text[16];
    if (ys >= 3) {
        std::snprintf(text, sizeof text, "%04d", year);
        yearText = text;
    } else if (ys > 0) {
        // Adding 100 keeps the remainder from going negative: year -5 becomes 95.
        std::snprintf(text, sizeof text, "%02d", (year % 100 + 100) % 100);
        yearText = text;
    }
    if (ms > 0)
        appendNumber(monthText, month, static_cast<size_t>(ms));
    if (ds > 0)
        appendNumber(dayText, day, static_cast<size_t>(ds));

    int order = s_dateFormat == 1 || s_dateFormat == 2 ? s_dateFormat : 0;
    if (mask & 2) {
        order = dateOrderOf(pattern);
        if (order < 0) {
            logError("[%s:%d] this:%p tid:%d, CTime::format pattern '%s' has no date order.\n",
                     __FILE__, __LINE__, static_cast<const void*>(this),
                     CThread::getCurrentThreadID(), pattern);
            return;
        }
    }
    // Slots hold the date texts in output order, and the loop below fills the pattern's date runs
    // by position, not by letter. With mask 0, stored order 1 and separator '/', the pattern
    // "yyyy-MM-dd" prints 5 March 2024 as "03/05/2024".
    std::string slots[3];
    if (order == 0) {
        slots[0] = yearText; slots[1] = monthText; slots[2] = dayText;
    } else if (order == 1) {
        slots[0] = monthText; slots[1] = dayText; slots[2] = yearText;
    } else {
        slots[0] = dayText; slots[1] = monthText; slots[2] = yearText;
    }
    // Closes the gap left by a letter the pattern lacks. "MM-dd" in order 0 starts as empty,
    // month, day; without the shift its first run would print nothing.
    if (slots[0].empty()) {
        slots[0] = slots[1];
        slots[1] = slots[2];
    } else if (slots[1].empty()) {
        slots[1] = slots[2];
    }

    const bool twelveHour = (mask & 4) ? std::strchr(pattern, 'h') != nullptr : s_12hour;
    int shownHour = hour;
    if (twelveHour) {
        // Hour 13 shows as 1 and hour 0 as 12, while 12 stays 12.
        if (hour > 12)
            shownHour = hour - 12;
        else if (hour == 0)
            shownHour = 12;
    }

    std::string out;
    size_t nextSlot = 0;
    for (const char* p = pattern; *p;) {
        const char c = *p;
        if (c == '-' || c == '.' || c == '/') {
            out += (mask & 1) ? c : s_dateSeparator;
            ++p;
        } else if (c == 'H' || c == 'h') {
            // Upper and lower case count as one run. Which clock is shown was settled by
            // twelveHour, not by the letter met here.
            size_t run = 0;
            while (p[run] == 'H' || p[run] == 'h')
                ++run;
            appendNumber(out, shownHour, run);
            p += run;
        } else if (c == 'y' || c == 'M' || c == 'd') {
            // Runs past the third have no slot and yield nothing.
            if (nextSlot < 3)
                out += slots[nextSlot++];
            p += runLength(p, c);
        } else if (c == 'm' || c == 's') {
            const size_t run = runLength(p, c);
            appendNumber(out, c == 'm' ? minute : second, run);
            p += run;
        } else if (c == 't') {
            if (twelveHour) {
                out += hour < 12 ? "AM" : "PM";
            } else {
                // On the 24-hour clock the marker prints nothing, and the blanks before it go too:
                // "HH:mm tt" gives "09:05" with no trailing space.
                while (!out.empty() && out.back() == ' ')
                    out.pop_back();
            }
            p += runLength(p, 't');
        } else {
            out += c;
            ++p;
        }
    }
    std::memcpy(buf, out.c_str(), out.size() + 1);
}

bool CTime::parse(const char* text, const char* pattern, int /*mask*/) {
    if (!text)
        text = "";
    if (!pattern)
        pattern = "";

    // Up to six numbers; a leading non-digit counts as a first number 0.
    int numbers[6] = {0, 0, 0, 0, 0, 0};
    int count = 0;
    const char* p = text;
    // This lets a text without a year fill the later places: "/3/5 10:20:30" in order 0 reads as
    // year 0, month 3, day 5. An empty text also starts at 1 and then fails the check for six
    // numbers.
    if (!(*p >= '0' && *p <= '9'))
        ++count;
    while (*p && count < 6) {
        if (*p >= '0' && *p <= '9') {
            long long value = 0;
            for (; *p >= '0' && *p <= '9'; ++p) {
                if (value < 1000000000LL)  // longer digit runs saturate
                    value = value * 10 + (*p - '0');
            }
            // The loop stops adding digits once the value reaches 1000000000, so it stays below
            // ten times that and fits a long long. The cap here then makes it fit an int.
            numbers[count++] = static_cast<int>(value > 1000000000LL ? 1000000000LL : value);
        } else {
            ++p;
        }
    }

    switch (dateOrderOf(pattern)) {
    case 0: year = numbers[0]; month = numbers[1]; day = numbers[2]; break;
    case 1: month = numbers[0]; day = numbers[1]; year = numbers[2]; break;
    case 2: day = numbers[0]; month = numbers[1]; year = numbers[2]; break;
    // Without a date order the first three numbers are dropped and the object keeps the date it
    // had.
    default: break;
    }
    hour = numbers[3];
    minute = numbers[4];
    second = numbers[5];

    if (count < 6) {
        logError("[%s:%d] this:%p tid:%d, CTime parser input information is not enough.\n", __FILE__,
                 __LINE__, static_cast<void*>(this), CThread::getCurrentThreadID());
        zeroDateTime(*this);
        return false;
    }
    // Only an 'h' in the pattern asks for a 12-hour reading; otherwise AM or PM in the text is
    // ignored.
    if (!std::strchr(pattern, 'h')) {
        normalize_time(*this);
        return true;
    }
    if (hour >= 13) {
        logError("[%s:%d] this:%p tid:%d, CTime parser input hour format is not accord with real value "
                 "format.\n",
                 __FILE__, __LINE__, static_cast<void*>(this), CThread::getCurrentThreadID());
        zeroDateTime(*this);
        return false;
    }
    if (std::strstr(text, "PM")) {
        // 12 PM is noon and stays 12, while 1 PM becomes 13. In the AM branch 12 becomes 0. The
        // markers are matched in upper case only, anywhere in the text.
        if (hour != 12)
            hour += 12;
    } else if (std::strstr(text, "AM")) {
        if (hour == 12)
            hour = 0;
    } else {
        logError("[%s:%d] this:%p tid:%d, 12 hours time point is unclear.\n", __FILE__, __LINE__,
                 static_cast<void*>(this), CThread::getCurrentThreadID());
        zeroDateTime(*this);
        return false;
    }
    normalize_time(*this);
    return true;
}

void CTime::setFormat(const std::string& pattern) {
    setFormatString(pattern.c_str());
}

void CTime::setFormatString(const char* pattern) {
    if (!pattern)
        pattern = "";
    char separator;
    // The kind of separator decides, not its position: '.' wins over '/', and '/' over '-'.
    // "yyyy-MM-dd HH.mm" therefore stores '.'.
    if (std::strchr(pattern, '.'))
        separator = '.';
    else if (std::strchr(pattern, '/'))
        separator = '/';
    else if (std::strchr(pattern, '-'))
        separator = '-';
    else
        separator = '\0';
    const int order = dateOrderOf(pattern);
    // A pattern without a separator or a date order cannot drive format;
    // keep the previous settings rather than half of them.
    if (separator == '\0' || order < 0) {
        logError("[%s:%d] tid:%d, CTime::setFormat refuses pattern '%s'.\n", __FILE__, __LINE__,
                 CThread::getCurrentThreadID(), pattern);
        return;
    }
    // The pattern text is only handed back by getFormat; format itself works from the three values
    // set below.
    formatPattern() = pattern;
    s_dateSeparator = separator;
    s_12hour = std::strchr(pattern, 'h') != nullptr;
    s_dateFormat = order;
}

std::string CTime::getFormat() { return formatPattern(); }
int CTime::getDateFormat() { return s_dateFormat; }
bool CTime::get12Hour() { return s_12hour; }
char CTime::getSeparator() { return s_dateSeparator; }

}  // namespace Infra
}  // namespace Velkor
