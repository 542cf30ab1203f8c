// The yardstick of the window benchmarks: the least a Qt Widgets program does to show a window.
// One 800 by 600 window with one button, nothing else.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Reference"));
    window.setFixedSize(800, 600);
    QPushButton button(QStringLiteral("Press"), &window);
    button.setGeometry(336, 284, 129, 33);
    window.show();
    return app.exec();
}
