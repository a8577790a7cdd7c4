/*
 * Walks a tar stream one 512-byte header at a time and gives up at the first member it does not
 * accept. check pulls bytes through the caller's Reader, so the same walk serves plain and
 * compressed sources; checkGzipFile merely supplies a zlib one. A long-name or pax entry yields no
 * member itself: its name is held until the next ordinary header, which it overrides. Member
 * contents are read past, not kept, and nothing is written to disk.
 */
#include "TarMemberCheck.h"

#include <QFile>
#include <QStringList>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr int kBlock = 512;
constexpr int64_t kMaxNameRecord = 64 * 1024;  // a long name or pax header

// A Reader may return fewer bytes than asked, so this loops until n are in; end of input and a
// read error both give false.
bool readFully(const TarMemberCheck::Reader& read, char* buffer, int64_t n) {
    while (n > 0) {
        const int64_t got = read(buffer, n);
        if (got <= 0)
            return false;
        buffer += got;
        n -= got;
    }
    return true;
}

bool skip(const TarMemberCheck::Reader& read, int64_t n) {
    char scratch[4096];
    while (n > 0) {
        const int64_t chunk = n < int64_t(sizeof scratch) ? n : int64_t(sizeof scratch);
        if (!readFully(read, scratch, chunk))
            return false;
        n -= chunk;
    }
    return true;
}

// An octal number field; false for anything else (base-256 included).
bool octal(const char* field, int width, int64_t* value) {
    int64_t v = 0;
    int i = 0;
    while (i < width && field[i] == ' ')
        ++i;
    bool digits = false;
    // The test before the multiplication keeps v * 8 + 7 within int64_t. "0000644", closed by a
    // space or NUL, gives 420; a blank field has no digits and fails.
    for (; i < width && field[i] >= '0' && field[i] <= '7'; ++i) {
        if (v > (INT64_MAX >> 3))
            return false;
        v = v * 8 + (field[i] - '0');
        digits = true;
    }
    for (; i < width; ++i)
        if (field[i] != ' ' && field[i] != '\0')
            return false;
    *value = v;
    return digits;
}

// A name that fills its field has no closing NUL, hence the bounded length.
std::string field(const char* start, int width) { return std::string(start, strnlen(start, size_t(width))); }

bool checksumMatches(const char* header) {
    int64_t stored = 0;
    if (!octal(header + 148, 8, &stored))
        return false;
    int64_t sum = 0;
    // The checksum field itself counts as eight spaces, and bytes are summed unsigned so that
    // those above 127 do not subtract.
    for (int i = 0; i < kBlock; ++i)
        sum += (i >= 148 && i < 156) ? ' ' : static_cast<unsigned char>(header[i]);
    return sum == stored;
}

// The "path" record of a pax header, or "" when it has none.
bool paxPath(const std::string& records, std::string* path) {
    size_t at = 0;
    while (at < records.size()) {
        const size_t space = records.find(' ', at);
        if (space == std::string::npos)
            return false;
        size_t length = 0;
        for (size_t i = at; i < space; ++i) {
            if (records[i] < '0' || records[i] > '9' || length > records.size())
                return false;
            length = length * 10 + size_t(records[i] - '0');
        }
        // A record's length counts its own digits, the space and the newline: "19
        // path=docs/a.txt\n" is 19 bytes, leaving 15 for "path=docs/a.txt". Without a path record
        // *path keeps its value; of several, the last wins.
        if (length <= space - at + 1 || at + length > records.size() || records[at + length - 1] != '\n')
            return false;
        const std::string record = records.substr(space + 1, at + length - space - 2);
        if (record.compare(0, 5, "path=") == 0)
            *path = record.substr(5);
        at += length;
    }
    return true;
}

bool nameStaysInside(const std::string& name) {
    if (name.empty() || name[0] == '/')
        return false;
    // Whole parts are compared: "a/../b" is refused even though it resolves inside, while "a..b"
    // passes.
    for (const QString& part : QString::fromStdString(name).split('/'))
        if (part == "..")
            return false;
    return true;
}

}  // namespace

namespace TarMemberCheck {

bool check(const Reader& read, QString* why) {
    auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    std::string pendingName;  // from a GNU long-name entry or a pax header
    char header[kBlock];
    for (;;) {
        if (!readFully(read, header, kBlock))
            return refuse("the archive ends inside a member");
        // Must precede the checksum test, which would refuse a zero block for having no digits.
        if (std::all_of(header, header + kBlock, [](char c) { return c == 0; }))
            return true;  // end-of-archive marker
        if (!checksumMatches(header))
            return refuse("a member header is damaged");
        int64_t size = 0;
        if (!octal(header + 124, 12, &size))
            return refuse("a member size is not readable");
        // Contents fill whole blocks: 700 bytes occupy 1024, and 0 occupy none.
        const int64_t padded = (size + kBlock - 1) / kBlock * kBlock;
        const char type = header[156];
        if (type == 'L' || type == 'x') {
            // Checked before the allocation below, whose size comes from the archive.
            if (size > kMaxNameRecord)
                return refuse("a name record is too long");
            std::string record(size_t(padded), '\0');
            if (!readFully(read, &record[0], padded))
                return refuse("the archive ends inside a member");
            record.resize(size_t(size));
            if (type == 'L')
                pendingName = record.substr(0, record.find('\0'));
            else if (!paxPath(record, &pendingName))
                return refuse("a pax header is damaged");
            continue;
        }
        std::string name = field(header, 100);
        // The prefix counts only with the NUL-ended POSIX magic; GNU's older format uses those
        // bytes differently.
        if (std::memcmp(header + 257, "ustar\0", 6) == 0 && header[345] != '\0')
            name = field(header + 345, 155) + "/" + name;
        if (!pendingName.empty())
            name.swap(pendingName);
        // A held name serves one member only.
        pendingName.clear();
        const QString shown = QString::fromStdString(name);
        if (type != '0' && type != '\0' && type != '7' && type != '5')
            return refuse(QString("the member \"%1\" is not a regular file or folder").arg(shown));
        if (!nameStaysInside(name))
            return refuse(QString("the member \"%1\" leaves the target folder").arg(shown));
        if (!skip(read, padded))
            return refuse("the archive ends inside a member");
    }
}

bool checkGzipFile(const QString& path, QString* why) {
    gzFile file = gzopen(QFile::encodeName(path).constData(), "rb");
    if (file == nullptr) {
        if (why)
            *why = "the archive does not open";
        return false;
    }
    const bool ok = check(
        [file](char* buffer, int64_t n) -> int64_t {
            // Capped at 1 MiB to fit gzread's unsigned count; readFully asks again for the rest.
            return gzread(file, buffer, unsigned(n < (1 << 20) ? n : (1 << 20)));
        },
        why);
    gzclose(file);
    return ok;
}

}  // namespace TarMemberCheck
