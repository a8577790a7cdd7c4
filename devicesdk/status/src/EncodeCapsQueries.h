// Registers the encoder capability queries with the extended configuration
// module.
#pragma once

void RegisterEncodeCapsQueries();
