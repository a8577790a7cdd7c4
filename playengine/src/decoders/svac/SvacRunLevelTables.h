#pragma once
// The adaptive run-level tables of Exp-Golomb-coded residual blocks: seven
// for intra luma, seven for inter luma and five for chroma blocks.
//
// Only the rows this decoder's description gives are filled; the others are
// marked unknown and a code that lands on one fails its block.
#include <cstdint>

struct SvacRunLevelRow {
    int8_t level;  // 0 ends the block
    int8_t step;   // zero run plus one
    int8_t increment;
    bool known;
};

struct SvacRunLevelTable {
    SvacRunLevelRow rltab[59];
    int8_t level_add[27];
    bool level_add_known;
    uint8_t golomb_order;
    int32_t inc_limit;
    int8_t max_run;
};

enum class SvacTableSet { Intra, Inter, Chroma };

// Table `index` of a set and how many tables the set has.
const SvacRunLevelTable* svac_run_level_table(SvacTableSet set, int index);
int svac_run_level_table_count(SvacTableSet set);
