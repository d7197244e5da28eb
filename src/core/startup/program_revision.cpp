/*
 * Returns the fourth segment of the build version, or 0 when absent.
 */
#include "core/startup/program_revision.h"

#include <QVersionNumber>

int ProgramRevision() { return QVersionNumber::fromString(QStringLiteral(REQORA_VERSION)).segments().value(3, 0); }
