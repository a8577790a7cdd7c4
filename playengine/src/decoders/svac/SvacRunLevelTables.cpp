/*
 * Builds the run-level tables on first request and hands out pointers into them. Each set starts
 * from its parameter list with all rows marked unknown, and only the intra set then gets rows and
 * level offsets. Callers step through a set by index and use the table count to stay inside it.
 */
#include "SvacRunLevelTables.h"

#include <array>
#include <cstddef>
#include <climits>

namespace {

struct TableParameters {
    uint8_t golomb_order;
    int32_t inc_limit;
    int8_t max_run;
};

// Limits rise along the set, and INT_MAX closes it as the table for the largest levels.
constexpr TableParameters kIntra[7] = {{2, 0, 23}, {2, 1, 15}, {2, 2, 10}, {2, 4, 7},
                                       {2, 7, 5},  {2, 10, 3}, {2, INT_MAX, 2}};
constexpr TableParameters kInter[7] = {{3, 0, 26}, {2, 1, 19}, {2, 2, 14}, {2, 3, 10},
                                       {2, 6, 7},  {2, 9, 5},  {2, INT_MAX, 4}};
constexpr TableParameters kChroma[5] = {{2, 0, 25}, {0, 1, 20}, {1, 2, 11}, {1, 4, 8}, {0, INT_MAX, 5}};

template <size_t N>
std::array<SvacRunLevelTable, N> make_set(const TableParameters (&params)[N])
{
    // Value initialisation matters: it leaves known and level_add_known false.
    std::array<SvacRunLevelTable, N> set{};
    for (size_t i = 0; i < N; ++i) {
        set[i].golomb_order = params[i].golomb_order;
        set[i].inc_limit = params[i].inc_limit;
        set[i].max_run = params[i].max_run;
    }
    return set;
}

void set_row(SvacRunLevelTable& t, int code, int level, int step, int increment)
{
    t.rltab[code] = {int8_t(level), int8_t(step), int8_t(increment), true};
}

std::array<SvacRunLevelTable, 7> make_intra()
{
    auto set = make_set(kIntra);
    SvacRunLevelTable& t = set[0];
    // Codes come in sign pairs: step 2 fills code 2 with level 1 and code 3 with level -1.
    for (int step = 1; step <= 3; ++step) {
        set_row(t, 2 * step - 2, 1, step, 1);
        set_row(t, 2 * step - 1, -1, step, 1);
    }
    set_row(t, 22, 2, 1, 2);
    set_row(t, 23, -2, 1, 2);
    set_row(t, 56, 1, 23, 1);
    set_row(t, 57, -1, 23, 1);
    set_row(t, 58, 0, 0, 0);
    // Indexed by run plus one: run 0 adds 4, runs 1 to 4 add 3, runs 5 to 22 add 2.
    for (int s = 0; s < 27; ++s) t.level_add[s] = int8_t(s == 0 ? 0 : s == 1 ? 4 : s <= 5 ? 3 : s <= 23 ? 2 : -1);
    t.level_add_known = true;
    set_row(set[6], 0, 0, 0, 0);
    return set;
}

const std::array<SvacRunLevelTable, 7>& intra_dec()
{
    static const auto tables = make_intra();
    return tables;
}
const std::array<SvacRunLevelTable, 7>& inter_dec()
{
    static const auto tables = make_set(kInter);
    return tables;
}
const std::array<SvacRunLevelTable, 5>& chroma_dec()
{
    static const auto tables = make_set(kChroma);
    return tables;
}

}  // namespace

// Must match the array sizes above.
int svac_run_level_table_count(SvacTableSet set) { return set == SvacTableSet::Chroma ? 5 : 7; }

// The index is not checked; it must be below the set's table count.
const SvacRunLevelTable* svac_run_level_table(SvacTableSet set, int index)
{
    switch (set) {
    case SvacTableSet::Intra: return &intra_dec()[index];
    case SvacTableSet::Inter: return &inter_dec()[index];
    default: return &chroma_dec()[index];
    }
}
