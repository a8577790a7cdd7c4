// A caller's versioned record, read by copying its bytes: the record may sit
// at any address its caller chose, while the modules read it through its own
// type, whose alignment such an address need not have.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

class CallerRecordCopy {
public:
    // The `declared` bytes of `given` (all of them: a newer record's lists
    // may reach past ours), then zeros up to `size` bytes, so that a record
    // older than ours reads as zero past its end.
    CallerRecordCopy(void* given, size_t declared, size_t size) : m_given(given), m_declared(declared)
    {
        const size_t bytes = declared > size ? declared : size;
        m_copy.reset(new (std::nothrow) std::max_align_t[(bytes + sizeof(std::max_align_t) - 1) /
                                                         sizeof(std::max_align_t)]);
        if (!m_copy) return;
        memcpy(m_copy.get(), given, declared);
        memset(reinterpret_cast<char*>(m_copy.get()) + declared, 0, bytes - declared);
    }

    // Null when the buffer could not be had.
    void* data() { return m_copy.get(); }

    // What a module wrote goes back into the caller's record, within its
    // declared size; a record nothing was written to is left untouched.
    void giveBack()
    {
        if (m_copy && memcmp(m_given, m_copy.get(), m_declared) != 0) memcpy(m_given, m_copy.get(), m_declared);
    }

private:
    void* m_given;
    size_t m_declared;
    std::unique_ptr<std::max_align_t[]> m_copy;
};
