#pragma once
// The picture of a window as the user sees it, the dialogs over it included: what F1 saves.

#include <QPixmap>

class QWidget;

// The screen's grab of the window's area where the platform reads the screen back; elsewhere
// (offscreen, or a grab that gives nothing) the window's own picture with every visible window
// of the program that lies over it drawn at its place, the modal and the active one last.
QPixmap grabAsSeen(QWidget* window);

// The second road alone: the window's picture with the windows over it drawn in.
QPixmap composeWithWindowsOnTop(QWidget* window);
