#pragma once

// The program's rule for the mouse wheel: it changes the value of a drop-down or a spin box only
// while that control has the keyboard focus; over any other such control it scrolls the page (or
// list) around it, and it never gives such a control the focus. Installed once, at start-up.
void InstallWheelRule();
