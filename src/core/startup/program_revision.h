#pragma once

// The revision (fourth part) of the program's version; the update checker is told which
// revision is running.
int ProgramRevision();
