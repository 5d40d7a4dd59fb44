#pragma once

class QWidget;

// Makes a window of the ICR editor or one of its detail dialogs read-only while gICREditable is
// False: by the window's object name, matched without regard to case, it disables the inputs of
// that window and takes the adding, deleting and changing of rows from its grids. Buttons that lead
// to further dialogs, scrolling, OK and Cancel stay usable. Members of a control array are found by
// their object names "name_index". A listed control that the window lacks is reported under
// "modicr - setScreen" after every other listed control has been switched off. Windows of other
// names are left as they are.
void setScreen(QWidget* window);
