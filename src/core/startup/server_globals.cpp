/*
 * Holds this run's server addresses, starting from the built-in defaults.
 */
#include "core/startup/server_globals.h"

QString gUpdateServer = kDefaultUpdateServer;
QString gDBServer = kDefaultDBServer;
QString gFTPServer = kDefaultFTPServer;

QString GetDBServerAddress() { return gDBServer; }
