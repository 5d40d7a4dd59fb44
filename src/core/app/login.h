#pragma once

// Shows the log-in window.
void ShowLogin();
