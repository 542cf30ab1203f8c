#pragma once

// What a screen reader is told at once: the words of every notification as it shows, in the
// order they came, from any window.
#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <functional>

inline bool isNotification(const QObject* o)
{
    if (!o->isWidgetType())
        return false;
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(const_cast<QObject*>(o));
    return i && i->role() == QAccessible::Notification;
}

// Whether a notification under `window` still shows.
inline bool notificationShown(const QWidget* window)
{
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (isNotification(w) && w->isVisibleTo(window))
            return true;
    return false;
}

class SpokenWords : public QObject {
public:
    // `heard`, if given, is called with each message's words as it shows.
    explicit SpokenWords(std::function<void(const QString&)> heard = {})
        : m_heard(std::move(heard))
    {
        qApp->installEventFilter(this);
    }
    ~SpokenWords() override { qApp->removeEventFilter(this); }

    QStringList take() { return std::exchange(m_words, {}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && isNotification(watched)) {
            const QString words = static_cast<QWidget*>(watched)->accessibleName();
            m_words << words;
            if (m_heard)
                m_heard(words);
        }
        return false;
    }

private:
    std::function<void(const QString&)> m_heard;
    QStringList m_words;
};
