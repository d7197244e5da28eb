#pragma once

// Grows the seeded request table of the open session to `count` requests by copying the
// seeded ones, each copy a new request, so benchmarks read a list of realistic rows.
// True when the table then holds exactly `count` requests.
bool SeedRequests(int count);
