#include "config/FunctionEntries.h"

#include "FunctionTables.h"

bool FunctionEntrySet(const char* block, int returned, const char* name, unsigned int* value)
{
    return cfgfunc::EntrySet(block, returned, name, value);
}
