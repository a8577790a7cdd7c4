#pragma once
// Storage policies of flex_string: a heap block that grows to exactly what is
// asked, and a small-string optimisation that keeps short texts in the object.

#include <cassert>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>

namespace Velkor {
namespace Infra {

// One heap block: [end of characters][end of capacity][characters... 0].
// Every empty string without a block of its own points at one shared empty block.
template <typename E, class A = std::allocator<E> >
class AllocatorStringStorage {
public:
    typedef E value_type;
    typedef E* iterator;
    typedef const E* const_iterator;
    typedef A allocator_type;
    typedef std::size_t size_type;

    AllocatorStringStorage() : m_data(emptyBlock()) {}
    explicit AllocatorStringStorage(const A&) : m_data(emptyBlock()) {}

    AllocatorStringStorage(const AllocatorStringStorage& rhs) : m_data(emptyBlock())
    {
        init(rhs.size(), rhs.size());
        copyChars(begin(), rhs.begin(), rhs.size());
    }

    AllocatorStringStorage(size_type capacity, const A&) : m_data(emptyBlock())
    {
        init(0, capacity);
    }

    AllocatorStringStorage(const E* s, size_type len, const A&) : m_data(emptyBlock())
    {
        init(len, len);
        copyChars(begin(), s, len);
    }

    AllocatorStringStorage(size_type len, E c, const A&) : m_data(emptyBlock())
    {
        init(len, len);
        for (size_type i = 0; i < len; ++i)
            m_data->chars[i] = c;
    }

    AllocatorStringStorage& operator=(const AllocatorStringStorage& rhs)
    {
        AllocatorStringStorage(rhs).swap(*this);
        return *this;
    }

    ~AllocatorStringStorage() { freeBlock(m_data); }

    iterator begin() { return m_data->chars; }
    const_iterator begin() const { return m_data->chars; }
    iterator end() { return m_data->end; }
    const_iterator end() const { return m_data->end; }
    size_type size() const { return size_type(m_data->end - m_data->chars); }
    size_type capacity() const { return size_type(m_data->endOfMem - m_data->chars); }
    size_type max_size() const { return (size_type(-1) - sizeof(Block)) / sizeof(E) - 1; }

    // Grows to exactly n characters of room; never shrinks.
    void reserve(size_type n)
    {
        if (n <= capacity())
            return;
        AllocatorStringStorage bigger(n, A());
        copyChars(bigger.begin(), begin(), size());
        bigger.m_data->end = bigger.m_data->chars + size();
        *bigger.m_data->end = E();
        swap(bigger);
    }

    // The piece must not lie in this string's own characters.
    void append(const E* b, const E* e)
    {
        assert(!(std::less_equal<const E*>()(begin(), b) && std::less_equal<const E*>()(b, end())) ||
               b == e);
        const size_type n = size_type(e - b);
        if (n == 0)
            return;
        if (size() + n > capacity())
            reserve(size() + n);
        copyChars(m_data->end, b, n);
        m_data->end += n;
        *m_data->end = E();
    }

    void resize(size_type n, E c)
    {
        if (n == size())
            return;
        reserve(n);
        for (E* p = m_data->end; p < m_data->chars + n; ++p)
            *p = c;
        m_data->end = m_data->chars + n;
        *m_data->end = E();
    }

    void swap(AllocatorStringStorage& rhs)
    {
        Block* t = m_data;
        m_data = rhs.m_data;
        rhs.m_data = t;
    }

    const E* c_str() const { return m_data->chars; }
    const E* data() const { return m_data->chars; }
    A get_allocator() const { return A(); }

private:
    struct Block {
        E* end;
        E* endOfMem;
        E chars[1];
    };

    static Block* emptyBlock()
    {
        static Block empty = {empty.chars, empty.chars, {E()}};
        return &empty;
    }

    static void freeBlock(Block* b)
    {
        if (b != emptyBlock())
            std::free(b);
    }

    static void copyChars(E* dst, const E* src, size_type n)
    {
        if (n != 0)
            std::memcpy(dst, src, n * sizeof(E));
    }

    void init(size_type size, size_type capacity)
    {
        assert(size <= capacity);
        if (capacity == 0) {
            m_data = emptyBlock();
            return;
        }
        void* raw = std::malloc(sizeof(Block) + capacity * sizeof(E));
        if (raw == nullptr)
            throw std::bad_alloc();
        m_data = static_cast<Block*>(raw);
        m_data->end = m_data->chars + size;
        m_data->endOfMem = m_data->chars + capacity;
        *m_data->end = E();
    }

    Block* m_data;
};

// Keeps up to threshold characters inside the object. The last byte tells the
// form: the number of free places in the small form (so it doubles as the
// terminator of a full small string), or `magic` in the heap form, where the
// object's first bytes hold the heap storage.
template <class Storage, unsigned threshold = 31>
class SmallStringOpt {
public:
    typedef typename Storage::value_type value_type;
    typedef value_type E;
    typedef E* iterator;
    typedef const E* const_iterator;
    typedef typename Storage::allocator_type allocator_type;
    typedef std::size_t size_type;

    enum { maxSmallString = threshold, magic = threshold + 1 };

    static_assert(sizeof(E) == 1, "the form byte is one character");
    static_assert(sizeof(Storage) <= threshold, "the heap storage must fit before the form byte");
    static_assert(threshold < 127, "the free count must fit a character");

    SmallStringOpt() { setSmallSize(0); }

    SmallStringOpt(const SmallStringOpt& rhs)
    {
        if (rhs.isSmall())
            std::memcpy(m_buf, rhs.m_buf, sizeof(m_buf));
        else
            makeHeap(Storage(rhs.storage()));
    }

    SmallStringOpt(size_type capacity, const allocator_type& a)
    {
        if (capacity <= maxSmallString)
            setSmallSize(0);
        else
            makeHeap(Storage(capacity, a));
    }

    SmallStringOpt(const E* s, size_type len, const allocator_type& a)
    {
        if (len <= maxSmallString) {
            if (len != 0)
                std::memcpy(m_buf, s, len);
            setSmallSize(len);
        } else {
            makeHeap(Storage(s, len, a));
        }
    }

    SmallStringOpt(size_type len, E c, const allocator_type& a)
    {
        if (len <= maxSmallString) {
            std::memset(m_buf, c, len);
            setSmallSize(len);
        } else {
            makeHeap(Storage(len, c, a));
        }
    }

    // A long source that fits the current heap block is copied in place;
    // anything else is copied fresh and swapped in, which frees the old block.
    SmallStringOpt& operator=(const SmallStringOpt& rhs)
    {
        if (this == &rhs)
            return *this;
        const size_type n = rhs.size();
        if (n > maxSmallString && capacity() >= n) {
            const size_type same = size() < n ? size() : n;
            std::memcpy(begin(), rhs.begin(), same);
            if (n > size())
                append(rhs.begin() + same, rhs.end());
            else
                resize(n, E());
        } else {
            SmallStringOpt(rhs).swap(*this);
        }
        return *this;
    }

    ~SmallStringOpt()
    {
        if (!isSmall())
            storage().~Storage();
    }

    iterator begin() { return isSmall() ? m_buf : storage().begin(); }
    const_iterator begin() const { return isSmall() ? m_buf : storage().begin(); }
    iterator end() { return isSmall() ? m_buf + smallSize() : storage().end(); }
    const_iterator end() const { return isSmall() ? m_buf + smallSize() : storage().end(); }
    size_type size() const { return isSmall() ? smallSize() : storage().size(); }
    size_type max_size() const { return Storage().max_size(); }
    size_type capacity() const { return isSmall() ? size_type(maxSmallString) : storage().capacity(); }

    void reserve(size_type n)
    {
        if (!isSmall()) {
            storage().reserve(n);
        } else if (n > maxSmallString) {
            Storage heap(n, get_allocator());
            heap.append(m_buf, m_buf + smallSize());
            makeHeap(heap);
        }
    }

    void append(const E* b, const E* e)
    {
        const size_type n = size_type(e - b);
        if (!isSmall()) {
            storage().append(b, e);
            return;
        }
        const size_type sz = smallSize();
        if (sz + n <= maxSmallString) {
            if (n != 0)
                std::memmove(m_buf + sz, b, n);
            setSmallSize(sz + n);
            return;
        }
        // Both pieces are copied out before the object turns to the heap form.
        Storage heap(sz + n, get_allocator());
        heap.append(m_buf, m_buf + sz);
        heap.append(b, e);
        makeHeap(heap);
    }

    void resize(size_type n, E c)
    {
        if (isSmall()) {
            if (n > maxSmallString) {
                reserve(n);
                storage().resize(n, c);
                return;
            }
            const size_type sz = smallSize();
            if (n > sz)
                std::memset(m_buf + sz, c, n - sz);
            setSmallSize(n);
        } else if (n > maxSmallString) {
            storage().resize(n, c);
        } else {
            const size_type keep = n < size() ? n : size();
            SmallStringOpt fresh(storage().begin(), keep, get_allocator());
            fresh.resize(n, c);
            fresh.swap(*this);
        }
    }

    void swap(SmallStringOpt& rhs)
    {
        if (isSmall() && rhs.isSmall()) {
            char tmp[sizeof(m_buf)];
            std::memcpy(tmp, m_buf, sizeof(m_buf));
            std::memcpy(m_buf, rhs.m_buf, sizeof(m_buf));
            std::memcpy(rhs.m_buf, tmp, sizeof(m_buf));
        } else if (!isSmall() && !rhs.isSmall()) {
            storage().swap(rhs.storage());
        } else {
            SmallStringOpt& small = isSmall() ? *this : rhs;
            SmallStringOpt& heap = isSmall() ? rhs : *this;
            char tmp[sizeof(m_buf)];
            std::memcpy(tmp, small.m_buf, sizeof(m_buf));
            new (small.m_buf) Storage();
            small.storage().swap(heap.storage());
            small.m_buf[maxSmallString] = char(magic);
            heap.storage().~Storage();
            std::memcpy(heap.m_buf, tmp, sizeof(m_buf));
        }
    }

    const E* c_str() const { return isSmall() ? m_buf : storage().c_str(); }
    const E* data() const { return c_str(); }
    allocator_type get_allocator() const { return allocator_type(); }

private:
    bool isSmall() const { return m_buf[maxSmallString] != char(magic); }
    size_type smallSize() const { return size_type(maxSmallString - m_buf[maxSmallString]); }

    void setSmallSize(size_type n)
    {
        m_buf[n] = E();
        m_buf[maxSmallString] = char(maxSmallString - n);
    }

    Storage& storage() { return *std::launder(reinterpret_cast<Storage*>(m_buf)); }
    const Storage& storage() const { return *std::launder(reinterpret_cast<const Storage*>(m_buf)); }

    // Takes over `from`'s block; only called while the object is in the small form.
    void makeHeap(Storage& from)
    {
        new (m_buf) Storage();
        storage().swap(from);
        m_buf[maxSmallString] = char(magic);
    }
    void makeHeap(Storage&& from) { makeHeap(from); }

    alignas(void*) E m_buf[maxSmallString + 1];
};

} // namespace Infra
} // namespace Velkor
