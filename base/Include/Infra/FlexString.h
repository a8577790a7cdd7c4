#pragma once
// A standard-string-like value type over an exchangeable storage policy.
// The storage gives begin/end/size/capacity/reserve/append/resize/swap/c_str;
// everything else is built here, including the care for pieces that alias
// the string's own characters.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Velkor {
namespace Infra {

template <typename E, class T, class A, class Storage>
class flex_string : private Storage {
public:
    typedef T traits_type;
    typedef typename T::char_type value_type;
    typedef A allocator_type;
    typedef std::size_t size_type;
    typedef std::ptrdiff_t difference_type;
    typedef E& reference;
    typedef const E& const_reference;
    typedef E* pointer;
    typedef const E* const_pointer;
    typedef E* iterator;
    typedef const E* const_iterator;
    typedef std::reverse_iterator<iterator> reverse_iterator;
    typedef std::reverse_iterator<const_iterator> const_reverse_iterator;

    static const size_type npos = size_type(-1);

    flex_string() : Storage() {}
    flex_string(const flex_string& str) : Storage(str) {}
    flex_string(const flex_string& str, size_type pos, size_type n = npos)
        : Storage(str.data() + checkPos(pos, str.size()), clip(pos, n, str.size()), A())
    {
    }
    flex_string(const E* s) : Storage(s, T::length(s), A()) {}
    flex_string(const E* s, size_type n) : Storage(s, n, A()) {}
    flex_string(size_type n, E c) : Storage(n, c, A()) {}

    template <class InputIterator,
              class = typename std::enable_if<!std::is_integral<InputIterator>::value>::type>
    flex_string(InputIterator first, InputIterator last) : Storage()
    {
        append(first, last);
    }

    flex_string& operator=(const flex_string& str)
    {
        Storage& s = *this;
        s = str;
        return *this;
    }
    flex_string& operator=(const E* s) { return assign(s); }
    flex_string& operator=(E c) { return assign(1, c); }

    iterator begin() { return Storage::begin(); }
    const_iterator begin() const { return Storage::begin(); }
    iterator end() { return Storage::end(); }
    const_iterator end() const { return Storage::end(); }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

    size_type size() const { return Storage::size(); }
    size_type length() const { return size(); }
    size_type max_size() const { return Storage::max_size(); }
    size_type capacity() const { return Storage::capacity(); }
    bool empty() const { return size() == 0; }
    void resize(size_type n, E c) { Storage::resize(n, c); }
    void resize(size_type n) { resize(n, E()); }
    void reserve(size_type n = 0) { Storage::reserve(n); }
    void clear() { resize(0); }

    const_reference operator[](size_type pos) const { return *(begin() + pos); }
    reference operator[](size_type pos) { return *(begin() + pos); }
    const_reference at(size_type n) const
    {
        if (n >= size())
            throw std::out_of_range("flex_string::at");
        return (*this)[n];
    }
    reference at(size_type n)
    {
        if (n >= size())
            throw std::out_of_range("flex_string::at");
        return (*this)[n];
    }
    reference front() { return *begin(); }
    const_reference front() const { return *begin(); }
    reference back() { return *(end() - 1); }
    const_reference back() const { return *(end() - 1); }

    flex_string& operator+=(const flex_string& str) { return append(str); }
    flex_string& operator+=(const E* s) { return append(s); }
    flex_string& operator+=(E c)
    {
        push_back(c);
        return *this;
    }

    flex_string& append(const flex_string& str) { return append(str.data(), str.size()); }
    flex_string& append(const flex_string& str, size_type pos, size_type n)
    {
        checkPos(pos, str.size());
        return append(str.data() + pos, clip(pos, n, str.size()));
    }
    flex_string& append(const E* s, size_type n)
    {
        if (n == 0)
            return *this;
        if (insideSelf(s)) {
            const flex_string piece(s, n);
            Storage::append(piece.data(), piece.data() + n);
        } else {
            Storage::append(s, s + n);
        }
        return *this;
    }
    flex_string& append(const E* s) { return append(s, T::length(s)); }
    flex_string& append(size_type n, E c)
    {
        resize(size() + n, c);
        return *this;
    }
    template <class InputIterator,
              class = typename std::enable_if<!std::is_integral<InputIterator>::value>::type>
    flex_string& append(InputIterator first, InputIterator last)
    {
        for (; first != last; ++first)
            push_back(E(*first));
        return *this;
    }
    void push_back(E c)
    {
        const E one = c;
        Storage::append(&one, &one + 1);
    }
    void pop_back() { resize(size() - 1); }

    flex_string& assign(const flex_string& str) { return *this = str; }
    flex_string& assign(const flex_string& str, size_type pos, size_type n)
    {
        return *this = flex_string(str, pos, n);
    }
    flex_string& assign(const E* s, size_type n) { return *this = flex_string(s, n); }
    flex_string& assign(const E* s) { return assign(s, T::length(s)); }
    flex_string& assign(size_type n, E c) { return *this = flex_string(n, c); }
    template <class InputIterator,
              class = typename std::enable_if<!std::is_integral<InputIterator>::value>::type>
    flex_string& assign(InputIterator first, InputIterator last)
    {
        return *this = flex_string(first, last);
    }

    flex_string& insert(size_type pos, const flex_string& str) { return insert(pos, str.data(), str.size()); }
    flex_string& insert(size_type pos1, const flex_string& str, size_type pos2, size_type n)
    {
        checkPos(pos2, str.size());
        return insert(pos1, str.data() + pos2, clip(pos2, n, str.size()));
    }
    flex_string& insert(size_type pos, const E* s, size_type n)
    {
        checkPos(pos, size());
        if (n == 0)
            return *this;
        if (insideSelf(s)) {
            const flex_string piece(s, n);
            return insert(pos, piece.data(), n);
        }
        const size_type old = size();
        resize(old + n);
        T::move(begin() + pos + n, begin() + pos, old - pos);
        T::copy(begin() + pos, s, n);
        return *this;
    }
    flex_string& insert(size_type pos, const E* s) { return insert(pos, s, T::length(s)); }
    flex_string& insert(size_type pos, size_type n, E c) { return insert(pos, flex_string(n, c)); }
    iterator insert(const_iterator p, E c)
    {
        const size_type pos = size_type(p - begin());
        insert(pos, &c, 1);
        return begin() + pos;
    }

    flex_string& erase(size_type pos = 0, size_type n = npos)
    {
        checkPos(pos, size());
        n = clip(pos, n, size());
        const size_type old = size();
        T::move(begin() + pos, begin() + pos + n, old - pos - n);
        resize(old - n);
        return *this;
    }
    iterator erase(const_iterator p)
    {
        const size_type pos = size_type(p - begin());
        erase(pos, 1);
        return begin() + pos;
    }
    iterator erase(const_iterator first, const_iterator last)
    {
        const size_type pos = size_type(first - begin());
        erase(pos, size_type(last - first));
        return begin() + pos;
    }

    flex_string substr(size_type pos = 0, size_type n = npos) const { return flex_string(*this, pos, n); }

    void swap(flex_string& rhs) { Storage::swap(rhs); }
    const E* c_str() const { return Storage::c_str(); }
    const E* data() const { return Storage::data(); }
    allocator_type get_allocator() const { return Storage::get_allocator(); }

    size_type find(const E* s, size_type pos, size_type n) const
    {
        if (pos > size() || n > size() - pos)
            return npos;
        for (size_type i = pos; i + n <= size(); ++i)
            if (T::compare(data() + i, s, n) == 0)
                return i;
        return npos;
    }
    size_type find(const flex_string& str, size_type pos = 0) const { return find(str.data(), pos, str.size()); }
    size_type find(const E* s, size_type pos = 0) const { return find(s, pos, T::length(s)); }
    size_type find(E c, size_type pos = 0) const { return find(&c, pos, 1); }

    size_type rfind(const E* s, size_type pos, size_type n) const
    {
        if (n > size())
            return npos;
        for (size_type i = std::min(pos, size() - n) + 1; i-- > 0;)
            if (T::compare(data() + i, s, n) == 0)
                return i;
        return npos;
    }
    size_type rfind(const flex_string& str, size_type pos = npos) const { return rfind(str.data(), pos, str.size()); }
    size_type rfind(const E* s, size_type pos = npos) const { return rfind(s, pos, T::length(s)); }
    size_type rfind(E c, size_type pos = npos) const { return rfind(&c, pos, 1); }

    size_type find_first_of(const E* s, size_type pos, size_type n) const { return scanForward(s, pos, n, true); }
    size_type find_first_of(const flex_string& str, size_type pos = 0) const { return find_first_of(str.data(), pos, str.size()); }
    size_type find_first_of(const E* s, size_type pos = 0) const { return find_first_of(s, pos, T::length(s)); }
    size_type find_first_of(E c, size_type pos = 0) const { return find_first_of(&c, pos, 1); }

    size_type find_first_not_of(const E* s, size_type pos, size_type n) const { return scanForward(s, pos, n, false); }
    size_type find_first_not_of(const flex_string& str, size_type pos = 0) const { return find_first_not_of(str.data(), pos, str.size()); }
    size_type find_first_not_of(const E* s, size_type pos = 0) const { return find_first_not_of(s, pos, T::length(s)); }
    size_type find_first_not_of(E c, size_type pos = 0) const { return find_first_not_of(&c, pos, 1); }

    size_type find_last_of(const E* s, size_type pos, size_type n) const { return scanBackward(s, pos, n, true); }
    size_type find_last_of(const flex_string& str, size_type pos = npos) const { return find_last_of(str.data(), pos, str.size()); }
    size_type find_last_of(const E* s, size_type pos = npos) const { return find_last_of(s, pos, T::length(s)); }
    size_type find_last_of(E c, size_type pos = npos) const { return find_last_of(&c, pos, 1); }

    size_type find_last_not_of(const E* s, size_type pos, size_type n) const { return scanBackward(s, pos, n, false); }
    size_type find_last_not_of(const flex_string& str, size_type pos = npos) const { return find_last_not_of(str.data(), pos, str.size()); }
    size_type find_last_not_of(const E* s, size_type pos = npos) const { return find_last_not_of(s, pos, T::length(s)); }
    size_type find_last_not_of(E c, size_type pos = npos) const { return find_last_not_of(&c, pos, 1); }

    int compare(const E* s, size_type n) const
    {
        const int r = T::compare(data(), s, std::min(size(), n));
        if (r != 0)
            return r;
        return size() < n ? -1 : (size() > n ? 1 : 0);
    }
    int compare(const flex_string& str) const { return compare(str.data(), str.size()); }
    int compare(const E* s) const { return compare(s, T::length(s)); }
    int compare(size_type pos1, size_type n1, const flex_string& str) const
    {
        return substr(pos1, n1).compare(str);
    }
    int compare(size_type pos1, size_type n1, const E* s, size_type n2) const
    {
        return substr(pos1, n1).compare(s, n2);
    }

private:
    static size_type checkPos(size_type pos, size_type size)
    {
        if (pos > size)
            throw std::out_of_range("flex_string position");
        return pos;
    }
    static size_type clip(size_type pos, size_type n, size_type size) { return std::min(n, size - pos); }

    bool insideSelf(const E* s) const
    {
        std::less_equal<const E*> le;
        return le(begin(), s) && le(s, end());
    }

    static bool inSet(const E* s, size_type n, E c) { return T::find(s, n, c) != nullptr; }

    size_type scanForward(const E* s, size_type pos, size_type n, bool wanted) const
    {
        for (size_type i = pos; i < size(); ++i)
            if (inSet(s, n, data()[i]) == wanted)
                return i;
        return npos;
    }
    size_type scanBackward(const E* s, size_type pos, size_type n, bool wanted) const
    {
        if (empty())
            return npos;
        for (size_type i = std::min(pos, size() - 1) + 1; i-- > 0;)
            if (inSet(s, n, data()[i]) == wanted)
                return i;
        return npos;
    }
};

template <typename E, class T, class A, class S>
const typename flex_string<E, T, A, S>::size_type flex_string<E, T, A, S>::npos;

#define VELKOR_FLEX_STRING_TEMPLATE template <typename E, class T, class A, class S>
#define VELKOR_FLEX_STRING flex_string<E, T, A, S>

VELKOR_FLEX_STRING_TEMPLATE
VELKOR_FLEX_STRING operator+(const VELKOR_FLEX_STRING& l, const VELKOR_FLEX_STRING& r)
{
    VELKOR_FLEX_STRING result;
    result.reserve(l.size() + r.size());
    return result.append(l).append(r);
}
VELKOR_FLEX_STRING_TEMPLATE
VELKOR_FLEX_STRING operator+(const VELKOR_FLEX_STRING& l, const E* r) { return VELKOR_FLEX_STRING(l).append(r); }
VELKOR_FLEX_STRING_TEMPLATE
VELKOR_FLEX_STRING operator+(const E* l, const VELKOR_FLEX_STRING& r) { return VELKOR_FLEX_STRING(l).append(r); }
VELKOR_FLEX_STRING_TEMPLATE
VELKOR_FLEX_STRING operator+(const VELKOR_FLEX_STRING& l, E r) { return VELKOR_FLEX_STRING(l).append(1, r); }
VELKOR_FLEX_STRING_TEMPLATE
VELKOR_FLEX_STRING operator+(E l, const VELKOR_FLEX_STRING& r) { return VELKOR_FLEX_STRING(1, l).append(r); }

VELKOR_FLEX_STRING_TEMPLATE
bool operator==(const VELKOR_FLEX_STRING& l, const VELKOR_FLEX_STRING& r) { return l.compare(r) == 0; }
VELKOR_FLEX_STRING_TEMPLATE
bool operator==(const VELKOR_FLEX_STRING& l, const E* r) { return l.compare(r) == 0; }
VELKOR_FLEX_STRING_TEMPLATE
bool operator==(const E* l, const VELKOR_FLEX_STRING& r) { return r.compare(l) == 0; }
VELKOR_FLEX_STRING_TEMPLATE
bool operator!=(const VELKOR_FLEX_STRING& l, const VELKOR_FLEX_STRING& r) { return !(l == r); }
VELKOR_FLEX_STRING_TEMPLATE
bool operator!=(const VELKOR_FLEX_STRING& l, const E* r) { return !(l == r); }
VELKOR_FLEX_STRING_TEMPLATE
bool operator!=(const E* l, const VELKOR_FLEX_STRING& r) { return !(l == r); }
VELKOR_FLEX_STRING_TEMPLATE
bool operator<(const VELKOR_FLEX_STRING& l, const VELKOR_FLEX_STRING& r) { return l.compare(r) < 0; }
VELKOR_FLEX_STRING_TEMPLATE
bool operator<(const VELKOR_FLEX_STRING& l, const E* r) { return l.compare(r) < 0; }
VELKOR_FLEX_STRING_TEMPLATE
bool operator<(const E* l, const VELKOR_FLEX_STRING& r) { return r.compare(l) > 0; }
VELKOR_FLEX_STRING_TEMPLATE
bool operator>(const VELKOR_FLEX_STRING& l, const VELKOR_FLEX_STRING& r) { return r < l; }
VELKOR_FLEX_STRING_TEMPLATE
bool operator>(const VELKOR_FLEX_STRING& l, const E* r) { return r < l; }
VELKOR_FLEX_STRING_TEMPLATE
bool operator>(const E* l, const VELKOR_FLEX_STRING& r) { return r < l; }
VELKOR_FLEX_STRING_TEMPLATE
bool operator<=(const VELKOR_FLEX_STRING& l, const VELKOR_FLEX_STRING& r) { return !(r < l); }
VELKOR_FLEX_STRING_TEMPLATE
bool operator<=(const VELKOR_FLEX_STRING& l, const E* r) { return !(r < l); }
VELKOR_FLEX_STRING_TEMPLATE
bool operator<=(const E* l, const VELKOR_FLEX_STRING& r) { return !(r < l); }
VELKOR_FLEX_STRING_TEMPLATE
bool operator>=(const VELKOR_FLEX_STRING& l, const VELKOR_FLEX_STRING& r) { return !(l < r); }
VELKOR_FLEX_STRING_TEMPLATE
bool operator>=(const VELKOR_FLEX_STRING& l, const E* r) { return !(l < r); }
VELKOR_FLEX_STRING_TEMPLATE
bool operator>=(const E* l, const VELKOR_FLEX_STRING& r) { return !(l < r); }

VELKOR_FLEX_STRING_TEMPLATE
void swap(VELKOR_FLEX_STRING& l, VELKOR_FLEX_STRING& r) { l.swap(r); }

VELKOR_FLEX_STRING_TEMPLATE
std::basic_ostream<E, T>& operator<<(std::basic_ostream<E, T>& os, const VELKOR_FLEX_STRING& str)
{
    return os.write(str.data(), std::streamsize(str.size()));
}

#undef VELKOR_FLEX_STRING_TEMPLATE
#undef VELKOR_FLEX_STRING

} // namespace Infra
} // namespace Velkor
