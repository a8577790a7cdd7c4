#pragma once
// Registers the "FilePackage" factory; initStreamPackageComponentLibrary
// calls it once.

namespace Velkor {
namespace StreamPackage {

void RegisterFilePackageFactory();

} // namespace StreamPackage
} // namespace Velkor
