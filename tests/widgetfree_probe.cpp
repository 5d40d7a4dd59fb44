// Compiled with the data layer's include path, this file must not build: see tests/CMakeLists.txt.
#include <QtWidgets/QWidget>

int probe() {
    return sizeof(QWidget);
}
