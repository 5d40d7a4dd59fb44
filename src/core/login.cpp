#include "core/login.h"

void ShowLogin() {}
