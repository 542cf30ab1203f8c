#include "controls/wayland_frames.h"
#include "shell/startup.h"
#include "shell/translations.h"
#include "view/fonts.h"
#include "view/stored_picture.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Windows without a taskbar entry do not count for that rule; the game ends it itself.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("Tessaro"));
    QApplication::setWindowIcon(programIcon());
    // The installed desktop entry's name: a Wayland compositor takes the icon from there.
    QApplication::setDesktopFileName(QStringLiteral(TESSARO_APP_ID));
    // Beside the program in the game folder of a build; in the data folder when installed.
    const QString programFolder = QCoreApplication::applicationDirPath();
    installTranslations({programFolder + QStringLiteral("/translations"),
                         programFolder + QStringLiteral("/" TESSARO_PROGRAM_TO_DATA "/translations")});
    if (onWayland())
        refuseUnofferedMaximise(app);
    // Whatever sets no font of its own (a tooltip, a text box before its font is set) takes the
    // main window's, instead of loading the desktop's as well.
    QApplication::setFont(fonts::named(QStringLiteral("MS Sans Serif"), 8.25, true));

    Startup startup;
    QObject::connect(&startup, &Startup::finished, &app, [] { QCoreApplication::exit(0); });
    startup.showWelcome();
    return app.exec();
}
