#include "shell/marks_switch.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>

namespace marks_switch {

namespace {

const QString Key = QStringLiteral("marks");

QString settingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/tessaro/tessaro.conf");
}

// The player's own file alone: the system-wide and organisation-wide files that QSettings
// would also look through hold nothing of the game's, and start-up need not read them.
QSettings settings()
{
    return QSettings(settingsFile(), QSettings::IniFormat);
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
    // Most players never switch marks on and have no such file: then a look for it is all
    // that start-up spends on them.
    if (!QFileInfo::exists(settingsFile()))
        return false;
    return settings().value(Key, false).toBool();
}

void keep(bool shown)
{
    QSettings s = settings();
    s.setValue(Key, shown);
    // The marks switch for this run all the same; the player learns why the next one forgets.
    s.sync();
    if (s.status() != QSettings::NoError)
        std::fprintf(stderr, "tessaro: cannot keep the marks setting in %s\n", qPrintable(s.fileName()));
}

} // namespace marks_switch
