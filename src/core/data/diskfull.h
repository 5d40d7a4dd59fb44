#pragma once
#include "core/data/apperror.h"

#include <QString>

// Telling a full disk from the other reasons why a file could not be written.

// True when a small file cannot be written in the folder for want of room: a full disk, a used-up
// quota or a file size limit.
bool NoRoomIn(const QString& folder);

// The error for a file that could not be written or locked: "Disk full" (61) when its folder has no
// room, else `otherwise`.
AppError FileWriteError(const QString& path, const AppError& otherwise);
