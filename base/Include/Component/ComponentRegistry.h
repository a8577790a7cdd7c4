#pragma once
// The older registry: components by class name, made by a registered creator
// or by a creator found in "lib<name>.so" beside this library.

#include "Component/ClassID.h"
#include "Component/IUnknown.h"

namespace Velkor {
namespace Component {

typedef IUnknown* (*ComponentCreator)(const ServerInfo* info);

// Registers (or replaces, with a warning) the creator of a class name. Returns true.
bool registerComponent(const char* name, ComponentCreator creator);
// The listed instance made for the same server (a reference added), or a new
// listed one.
IUnknown* getComponentInstance(const char* name, const ServerInfo* info);
// A new, unlisted object.
IUnknown* createComponentObject(const char* name, const ServerInfo* info);
// The last release of an object this registry made ends here.
void destroyComponent(IUnknown* object, const char* name, bool dynamic);
// "create<name>Object" from "lib<name>.so" in the directory of this library; null when absent.
ComponentCreator getDynamicCreator(const char* name);

} // namespace Component
} // namespace Velkor
