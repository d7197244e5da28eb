#pragma once

// The process's peak resident memory so far (VmHWM) in kilobytes; -1 when unknown.
long PeakResidentKilobytes();
