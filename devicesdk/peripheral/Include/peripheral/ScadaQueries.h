// The device-state SCADA queries over the SCADA requests: the caller's
// record converted in, the request exchanged, the results converted back.
#pragma once

// Hands the queries to the configuration module's state types.
void RegisterScadaQueries();
