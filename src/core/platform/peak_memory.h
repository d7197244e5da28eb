#pragma once

// The process's peak resident memory so far in kilobytes; -1 where the system does not
// tell it (read from /proc on Linux).
long PeakResidentKilobytes();
