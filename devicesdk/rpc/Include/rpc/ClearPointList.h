// Lists of owned record pointers: the records go with the list.
#pragma once

#include <list>

// Deletes every record the list points to (null entries skipped) and leaves
// the list empty.
template <class T>
void ClearPointList(std::list<T*>& records)
{
    for (T* record : records) delete record;
    records.clear();
}
