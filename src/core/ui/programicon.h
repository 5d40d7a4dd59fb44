#pragma once
#include <QIcon>

// The program's own icon: a navy shield with a gold star, drawn at the sizes windows ask for.
QIcon ProgramIcon();
