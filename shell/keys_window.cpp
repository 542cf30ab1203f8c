/*
 * Makes the fixed-size Keys window around one KeysShow, which also takes the window's focus. The
 * constructor ends with the load step, which paints a cream back on the window and on the show,
 * then plays the show from its start. Escape closes the window, and closing deletes it.
 */
#include "shell/keys_window.h"

#include "controls/back_color.h"
#include "controls/place.h"
#include "controls/twips.h"
#include "shell/keys_slide.h"
#include "view/stored_picture.h"

#include <QIcon>
#include <QKeyEvent>

using namespace tessaro;

KeysWindow::KeysWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("stepyshow"));
    setWindowTitle(tr("Keys"));
    setWindowIcon(programIcon());
    setFixedSize(twipsToPixels(7230), twipsToPixels(5685));
    // Closing unloads the window, so the next opening runs its load step again.
    setAttribute(Qt::WA_DeleteOnClose);
    // Enabled only when the main window shows it.
    setEnabled(false);

    keyyshow = new KeysShow(this);
    place(keyyshow, {120, 0, 7335, 5595});
    setFocusProxy(keyyshow);

    load();
}

void KeysWindow::load()
{
    const QColor cream(255, 255, 235);
    paintBackground(this, cream);
    // The same cream as the window's, so the show's back matches the window around it.
    keyyshow->setBackColor(cream);
    keyyshow->activate();
}

void KeysWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}
