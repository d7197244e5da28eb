#pragma once
#include <QString>

// Only registered computers may log in: the network adapter's MAC address (see
// GetMyMacAddress) must be in user_mac, unblocked, and its row names the one user id that
// may log in here. Empty when this computer is not allowed or the server cannot be reached.
QString GetAllowMyPC();
