#pragma once

#include <QAccessible>

class QWidget;

// How the game's own controls appear to assistive technology, which would otherwise read a
// widget of its own kind as a filler to pass over.
struct AccessibleKind {
    QAccessible::Role role;
    // What the press action does; a control without one has nothing to press.
    void (*press)(QWidget* control) = nullptr;
};

// Every widget of the class named `className` reads as `kindOf` says at the time it is asked.
// The game's windows, plain widgets at the top, read as windows.
void readAs(const char* className, AccessibleKind (*kindOf)(const QWidget* control));
