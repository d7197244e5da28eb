#pragma once
#include "soak/soak_options.h"

// Each returns the process's exit code: 0 when every "must be 0" figure is 0.
int RunSoakClient(const SoakOptions& options);    // one editing client (a process of its own)
int RunSoakSaves(const SoakOptions& options);     // concurrent saves under the optimistic lock
int RunSoakKills(const SoakOptions& options);     // the same with connections killed under it
int RunSoakInput(const SoakOptions& options);     // hostile typed texts through every typed field
int RunSoakFtp(const SoakOptions& options);       // attachments moved while transfers are cut
int RunSoakFailover(const SoakOptions& options);  // saves while the checker's node is stopped

// The user every soak client edits as: a developer, who may change both areas.
struct EditorUser;
EditorUser SoakEditorUser();
// Korean text every client writes in the kills run: KS X 1001 syllables and two that only
// code page 949 has, so that a connection that comes back without euckr shows at once.
QString SoakKoreanText();
