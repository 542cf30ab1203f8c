#include "shell/help_corner.h"

#include "controls/command_button.h"
#include "controls/place.h"
#include "controls/secondary_window.h"
#include "controls/switching.h"
#include "shell/keys_window.h"
#include "shell/readme_text.h"
#include "view/fonts.h"

#include <QPlainTextEdit>

HelpCorner::HelpCorner(QWidget* window, const Buttons& buttons, QWidget* home)
    : QObject(window)
    , m_window(window)
    , m_buttons(buttons)
    , m_home(home)
{
    connect(m_buttons.help, &QPushButton::clicked, this, &HelpCorner::helpClick);
    connect(m_buttons.readme, &QPushButton::clicked, this, &HelpCorner::readmeClick);
    connect(m_buttons.closeRead, &QPushButton::clicked, this, &HelpCorner::closeReadClick);
    connect(m_buttons.keys, &QPushButton::clicked, this, &HelpCorner::keysClick);
}

void HelpCorner::helpClick()
{
    // The read-me text promises two buttons here: Read me and the Keys button.
    switchOn(m_buttons.readme);
    switchOn(m_buttons.keys);
    // A player who came by Tab goes on from where Help stood.
    if (m_window->focusWidget() == m_buttons.help)
        m_buttons.readme->setFocus();
    switchOff(m_buttons.help);
}

QPlainTextEdit* HelpCorner::readBox()
{
    if (m_read)
        return m_read;
    // Over the left half, under its Close button, hidden until Read me shows it.
    m_read = new QPlainTextEdit(m_window);
    m_read->setObjectName(QStringLiteral("read"));
    m_read->setAccessibleName(tr("Read me"));
    place(m_read, {0, 48, 6237, 7997});
    m_read->setReadOnly(true);
    m_read->setTabChangesFocus(true);
    // Hard line breaks as written; a line too long for the box wraps rather than being cut off.
    m_read->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_read->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_read->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_read->setFont(fonts::named(QStringLiteral("Times New Roman"), 12, true));
    {
        QPalette pal = m_read->palette();
        pal.setColor(QPalette::Base, QColor(255, 224, 192));
        pal.setColor(QPalette::Text, QColor(0, 0, 192));
        m_read->setPalette(pal);
    }
    showReadMeText(m_read);
    switchOff(m_read);
    m_read->raise();
    m_buttons.closeRead->raise();
    return m_read;
}

void HelpCorner::readmeClick()
{
    switchOn(readBox());
    switchOn(m_buttons.closeRead);
    // A screen reader reads the text from where the focus lands; it lands before the buttons
    // go, so that it never passes through another control on the way.
    readBox()->setFocus();
    switchOff(m_buttons.readme);
    switchOff(m_buttons.keys);
}

void HelpCorner::closeReadClick()
{
    if (m_window->focusWidget() == readBox() || m_window->focusWidget() == m_buttons.closeRead)
        m_home->setFocus();
    switchOn(m_buttons.help);
    switchOff(readBox());
    switchOff(m_buttons.closeRead);
}

void HelpCorner::keysClick()
{
    if (m_window->focusWidget() == m_buttons.readme || m_window->focusWidget() == m_buttons.keys)
        m_home->setFocus();
    switchOff(m_buttons.readme);
    switchOff(m_buttons.keys);
    // It deletes itself when closed.
    bringUp(loadOnce(m_keysWindow, m_window, [this] {
        auto* window = new KeysWindow;
        emit keysWindowLoaded(window);
        // Once it is unloaded Help comes back, the only way to the Keys button again.
        connect(window, &QObject::destroyed, m_buttons.help, [b = m_buttons.help] { switchOn(b); });
        return window;
    }));
}
