#pragma once

// The program defaults of the communications log and the desk journal, loaded from DEFAULTS.

// Desk journal entries carry status codes.
inline bool gDJCode = false;
