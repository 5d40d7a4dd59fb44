#pragma once
#include "core/data/apperror.h"

#include <QString>

// Telling a full disk from the other reasons why a file could not be written.

// True for the system's error numbers of a write that found no room: a full disk, a used-up quota
// or a file size limit.
bool NoRoomError(int error);
// True when a small file cannot be written in the folder for want of room.
bool NoRoomIn(const QString& folder);
// True when the work file that could not be written (a file of the program's own making, partly
// written) cannot grow by a page for want of room; when it is not there, NoRoomIn its folder. Call
// it before the work file is removed, whose room would make the disk look less full than it was.
bool NoRoomFor(const QString& work);

// "Disk full" (kErrDiskFull), naming the file that could not be written.
AppError DiskFull(const QString& path);
// The error for a file that could not be written or locked: DiskFull when the failure was a full
// disk (kErrDiskFull) or NoRoomIn its folder, else `otherwise`.
AppError FileWriteError(const QString& path, const AppError& otherwise);
