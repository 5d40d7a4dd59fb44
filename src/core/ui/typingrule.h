#pragma once

// The program's rules for typing into one-line boxes, grid cells and drop-down boxes. Installed
// once, at start-up:
// - a click into a drop-down box that did not have the focus selects its whole text, as Tab does,
//   so that what is typed next replaces it (a drag still selects what it covers);
// - a paste (Ctrl+V, Shift+Insert, or Paste of the box's own context menu) into a one-line box or
//   a drop-down box is typed key by key, so that the box's key filters treat it as typing: cut at
//   the box's limit, upper-cased, digits only. Only the first line of the clipboard's text is taken.
void InstallTypingRule();
