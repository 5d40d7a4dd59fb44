#pragma once

// version.mem: the data version of the database, with a marker for the start after a rebuild.

// True when the database must be created or upgraded. Reads the rebuild marker of version.mem
// into gNewDatabase or gNewUsers; the marker stays in the file until an administrator's log-in
// has written the default rights (DropVersionMarker).
bool CheckVer();
// Rewrites version.mem without its rebuild marker.
void DropVersionMarker();
void CreateVersionMem();
