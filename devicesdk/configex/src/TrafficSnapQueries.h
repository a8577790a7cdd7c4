// The junction-car and lane-state information queries, each on a
// trafficSnap object made for the query.
#pragma once

class CDevConfigEx;

int QueryRecencyJunctionCar(CDevConfigEx&, long login, void* in, void* out, void*, int wait);
int QueryLanesState(CDevConfigEx&, long login, void* in, void* out, void*, int wait);
