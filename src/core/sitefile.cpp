/*
 * Gives both calls that start-up chooses between an empty body.
 */
#include "core/sitefile.h"

void ReadHeader() {}
void CreateHeader() {}
