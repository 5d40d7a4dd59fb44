#pragma once
#include "core/security/workgroup.h"

// The rights bits by their letters, for tables of expected rights.
constexpr quint32 R = Rights::Read, U = Rights::Update, I = Rights::Insert, D = Rights::Delete;
