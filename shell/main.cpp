#include "shell/fonts.h"
#include "shell/startup.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Windows without a taskbar entry do not count for that rule; the game ends it itself.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("Tessaro"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/icon32.png")));
    fonts::installSubstitutions();

    Startup startup;
    QObject::connect(&startup, &Startup::finished, &app, [] { QCoreApplication::exit(0); });
    startup.showWelcome();
    return app.exec();
}
