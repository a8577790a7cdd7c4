// A caller's versioned record, read by copying its bytes: the record may sit
// at any address its caller chose, while the modules read it through its own
// type, whose alignment such an address need not have.
#pragma once

#include <cstddef>
#include <cstring>
#include <new>
#include <vector>

class CallerRecordCopy {
public:
    // The `declared` bytes of `given`, in a zeroed buffer of at least `size`
    // bytes (a record older than ours reads as zero past its end).
    CallerRecordCopy(void* given, size_t declared, size_t size) : m_given(given), m_declared(declared)
    {
        const size_t bytes = declared > size ? declared : size;
        try {
            m_copy.resize((bytes + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t));
        } catch (const std::bad_alloc&) {
            return;
        }
        memcpy(m_copy.data(), given, declared);
    }

    // Null when the buffer could not be had.
    void* data() { return m_copy.empty() ? nullptr : m_copy.data(); }

    // What a module wrote goes back into the caller's record, within its
    // declared size; a record nothing was written to is left untouched.
    void giveBack()
    {
        if (data() && memcmp(m_given, m_copy.data(), m_declared) != 0) memcpy(m_given, m_copy.data(), m_declared);
    }

private:
    void* m_given;
    size_t m_declared;
    std::vector<std::max_align_t> m_copy;
};
