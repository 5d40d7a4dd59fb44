#pragma once

// The program's rules for one-line boxes, grid cells and drop-down boxes. Installed once, at
// start-up:
// - a one-line box without a rule of its own (and without an input mask) gets the BoxRule with no
//   limits of its own: the first line of what comes in, no control character;
// - a click into a drop-down box that did not have the focus selects its whole text, as Tab does,
//   so that what is typed next replaces it (a drag still selects what it covers); so does the first
//   click into a drop-down box that the window gave the focus;
// - a paste (Ctrl+V, Shift+Insert, Paste of the box's own context menu, the middle button) into a
//   box with a BoxRule is one insertion of what the rule takes of the text, filtered before it is
//   cut at the box's limit;
// - every drop is a copy, so that the box the text was dragged from keeps it; a box with a
//   BoxRule takes what its rule takes of the dropped text and no drop of which it takes nothing.
void InstallTypingRule();
