#pragma once
#include "core/data/apperror.h"

#include <QString>

// Telling a full disk from the other reasons why a file could not be written.

// True for the system's error numbers of a write that found no room: a full disk, a used-up quota
// or a file size limit.
bool NoRoomError(int error);
// True when the file that could not be written cannot grow by a page for want of room (or, when
// the file is not there, a small file cannot be written beside it). Call it before the failed
// file is removed, whose room would otherwise make the disk look less full than it was.
bool NoRoomFor(const QString& path);

// "Disk full" (kErrDiskFull), naming the file that could not be written.
AppError DiskFull(const QString& path);
// The error for a file that could not be written or locked: DiskFull when the failure was a full
// disk (kErrDiskFull) or NoRoomFor finds it so, else `otherwise`.
AppError FileWriteError(const QString& path, const AppError& otherwise);
