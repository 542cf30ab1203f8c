#pragma once

#include <QWidget>

#include <array>

// Words for a screen reader to speak at once, wherever the focus is: an unseen status bar whose
// notifications show themselves anew with each message. Qt's events for a changed name or
// description carry no words a screen reader can speak; a notification it reads as it shows,
// and one in a status bar without calling it a notification.
class SpokenNotice : public QWidget {
    Q_OBJECT
public:
    // `name` is the bar's own, for a screen reader that lists what a window holds.
    SpokenNotice(const QString& name, QWidget* parent);

    // No words: nothing more to say, until the next.
    void say(const QString& words);

private:
    // A screen reader reads a notification's words some time after it shows; each message has
    // one of its own, so that the next cannot change them before they are read.
    std::array<QWidget*, 8> m_messages{};
    size_t m_next = 0;
};
