#error "The data and security layers of the core use no Qt Gui or Qt Widgets header."
