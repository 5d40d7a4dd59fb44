/*
 * Weak default that gives way at linking to an ordinary definition of ShowMainWindow.
 */
#include "core/mainwindowentry.h"

__attribute__((weak)) void ShowMainWindow() {}
