#pragma once

#include <QWidget>

// Words for a screen reader to speak at once, wherever the focus is: an unseen notification
// that shows itself anew with each message. A screen reader speaks a notification as it shows;
// the changes of a control's name or description that Qt sends carry no words it can speak.
class SpokenNotice : public QWidget {
    Q_OBJECT
public:
    explicit SpokenNotice(QWidget* parent);

    // No words: nothing more to say, until the next.
    void say(const QString& words);
};
