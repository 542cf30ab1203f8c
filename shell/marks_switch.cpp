#include "shell/marks_switch.h"

#include "shell/player_settings.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <optional>

namespace marks_switch {

namespace {

const QString Key = QStringLiteral("marks");

// Well inside the second a player may wait before the machine goes down under them.
constexpr int QuietMs = 300;

struct Waiting {
    std::optional<bool> choice;
    QPointer<QTimer> quiet;
};

Waiting& waiting()
{
    static Waiting w;
    return w;
}

} // namespace

bool isKey(const QKeyEvent* event)
{
    // Shift may be held, as for the turn keys; with Ctrl, Alt or Meta it is some other key.
    return event->key() == Qt::Key_M
           && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool keptChoice()
{
    return player_settings::flag(Key, false);
}

void keep(bool shown)
{
    Waiting& w = waiting();
    w.choice = shown;
    if (!w.quiet) {
        w.quiet = new QTimer(QCoreApplication::instance());
        w.quiet->setSingleShot(true);
        w.quiet->setInterval(QuietMs);
        QObject::connect(w.quiet, &QTimer::timeout, [] { keepNow(); });
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { keepNow(); });
    }
    w.quiet->start();
}

void keepNow()
{
    Waiting& w = waiting();
    if (w.quiet)
        w.quiet->stop();
    if (!w.choice)
        return;
    const bool shown = *w.choice;
    w.choice.reset();
    // The marks switch for this run all the same; the player learns why the next one forgets.
    player_settings::setFlag(Key, shown);
}

} // namespace marks_switch
