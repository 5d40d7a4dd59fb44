#pragma once

// One running copy of the program per machine: true when this copy holds the machine's lock.
bool AcquireSingleCopy();
