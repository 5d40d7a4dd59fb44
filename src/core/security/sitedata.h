#pragma once
#include <QString>

// The four site values of the installation, read from the site file at start-up and shown on
// reports, forms and the log-in window.
inline QString gSiteName;
inline QString gService;
inline QString gORI;
inline QString gUIC;
