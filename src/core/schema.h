#pragma once

// Loads the built-in table definitions.
void ReadStructureData();
// Creates or upgrades the database to the definitions, shows the outcome and writes version.mem.
void SyncSchema();
