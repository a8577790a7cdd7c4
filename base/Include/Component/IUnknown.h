#pragma once
// Reference-counted base of every component object. The count starts at 1
// (the creation reference); the last release destroys the object, or hands it
// back to the older registry when that registry made it.

#include "Infra/Version.h"

namespace Velkor {
namespace Component {

namespace Detail {
class CObjectTable;
struct UnknownAccess;
} // namespace Detail

class IUnknown {
public:
    IUnknown();
    virtual ~IUnknown();

    // Frees the object, as a rule by deleting itself.
    virtual void destroy() = 0;
    virtual Infra::CVersion getVersion() = 0;
    // Marks the object as handed out and adds a reference; returns the new count.
    virtual int addRef();
    // Returns the new count; the object is gone when it is 0.
    virtual int release();

    IUnknown(const IUnknown&) = delete;
    IUnknown& operator=(const IUnknown&) = delete;

private:
    // The runtime's own sources reach the record through this.
    friend struct Detail::UnknownAccess;

    struct Internal;
    Internal* m_internal;
};

namespace Detail {
// What a reserved or unimplemented interface operation does: sets the last
// error 0x10030010 and answers false.
bool unsupportedOperation();
} // namespace Detail

int getRefCount(IUnknown* object);
// Lowers the count without destroying; returns the new count.
int decreaseRefCount(IUnknown* object);
void setObjectTable(IUnknown* object, Detail::CObjectTable* table);
// The first call hands out the creation reference, later calls add one.
void makeInstanceForTable(IUnknown* object);

} // namespace Component
} // namespace Velkor
