#pragma once

// A schema of `count` requests (the seed's rows copied, as SeedRequests does) that stays
// in the stack's data directory between runs: seeding a few hundred thousand requests
// takes a while, so benchmarks seed each size once a day (the seed's dates are relative to
// the day it loads) and later runs find it ready. The schema is the process's own
// REQORA_TEST_DB (TestDatabase::kName), never the tests' nv_inhouse, which they reload.
// True when it holds the seeded requests of today's fixtures.
bool UseSeededSchema(int count);
