#pragma once

// The remarks of the victim and the suspect/arrestee sheets: characters a line in Courier New 10
// across the frame from x 13, and the line limits that keep the last line above the frame bottom.
inline constexpr int kRemarksChars = 90;
inline constexpr float kRemarksX = 13;
