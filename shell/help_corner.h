#pragma once

#include "shell/keys_window.h"

#include <QObject>
#include <QPointer>

class CommandButton;
class QPlainTextEdit;
class QWidget;

// The help corner of the main window: Help shows Read me and the Keys button; Read me shows
// the read-me text over the left half with its Close button; the Keys button opens the Keys
// window. Help comes back when the text is closed or the Keys window goes.
class HelpCorner : public QObject {
    Q_OBJECT
public:
    struct Buttons {
        CommandButton* help;
        CommandButton* readme;
        CommandButton* keys;
        CommandButton* closeRead;
    };
    // The buttons are the window's, placed and switched off but Help. The focus goes back to
    // `home` when the read-me text it was in closes.
    HelpCorner(QWidget* window, const Buttons& buttons, QWidget* home);

    // The read-me text, made hidden the first time it is asked for: with its scroll area and
    // document it is the costliest control, and many games never open it.
    QPlainTextEdit* readBox();
    KeysWindow* keysWindow() const { return m_keysWindow; }

    void helpClick();
    void readmeClick();
    void closeReadClick();
    void keysClick();

signals:
    void keysWindowLoaded(QWidget* window);

private:
    QWidget* m_window;
    Buttons m_buttons;
    QWidget* m_home;
    QPlainTextEdit* m_read = nullptr;
    QPointer<KeysWindow> m_keysWindow;
};
