#pragma once

#include <QRect>

class QWidget;

// The room that a parent gives its controls: inside its frame lines (a frame box's below its
// caption's line), or its whole area. A child that reaches past it is clipped at the edge or covers
// the lines, whatever the fonts.
QRect ChildRoom(const QWidget* parent);
