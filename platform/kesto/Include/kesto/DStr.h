#pragma once
// Bounded text helpers: at most size - 1 bytes are written, always followed by
// a zero byte; a longer result is cut. A null buffer or a size below 1 writes
// nothing.

namespace kesto {

class DStr {
public:
    // Both return the number of bytes written before the zero byte, or -1 when
    // nothing could be written (null buffer, size < 1, null format).
    static int sprintf_x(char* buffer, int size, const char* format, ...) __attribute__((format(printf, 3, 4)));
    static int strcpy_x(char* buffer, int size, const char* text);
};

}  // namespace kesto
