// Splitting the devices' configuration texts ("a::b&&c::d") into pieces
// that point into the text, so that texts with secrets are not copied; the
// numbers in the pieces, and the texts of the structures' fixed fields.
#pragma once

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include "CheckedText.h"

namespace cfgtext {

struct Piece {
    const char* at;
    size_t length;
    std::string str() const { return std::string(at, length); }
};

// The pieces between separators; one piece for a text without any.
inline std::vector<Piece> Split(const char* text, size_t length, const char* separator)
{
    std::vector<Piece> pieces;
    const size_t width = strlen(separator);
    size_t from = 0;
    for (size_t i = 0; i + width <= length;) {
        if (memcmp(text + i, separator, width) == 0) {
            pieces.push_back({text + from, i - from});
            i += width;
            from = i;
        } else {
            ++i;
        }
    }
    pieces.push_back({text + from, length - from});
    return pieces;
}

inline std::vector<Piece> Split(const std::string& text, const char* separator)
{
    return Split(text.data(), text.size(), separator);
}

// The decimal number the piece starts with, as the device's splitter reads
// it: a piece without leading digits is 0.
inline int Decimal(const Piece& piece) { return CheckedText::IntOf(piece.str().c_str()); }

// The text of a fixed-width field: up to its first zero, never past its width.
inline std::string FieldText(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }
template <size_t N>
std::string FieldText(const char (&text)[N])
{
    return FieldText(text, N);
}

// The piece into a field of `width` bytes, cut to width - 1 and terminated.
inline void CopyTo(const Piece& piece, char* field, size_t width)
{
    const size_t length = piece.length < width - 1 ? piece.length : width - 1;
    memcpy(field, piece.at, length);
    field[length] = '\0';
}

} // namespace cfgtext
