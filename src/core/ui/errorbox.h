#pragma once

// Makes ReportError show its message in the standard message box titled "Error".
void InstallErrorBox();
