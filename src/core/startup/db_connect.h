#pragma once

// The program's database session after login: connect with the program's account,
// then read the reference lists. Any failure ends the program, so both are here
// beside the start-up path rather than in a window.
bool DBConnect();
void DBCloseAndEnd();
