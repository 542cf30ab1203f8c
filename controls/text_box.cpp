/*
 * A frameless QLineEdit whose colours and border live in members; each setter stores its value and
 * calls restyle, which pushes them into the palette and text margins, and paintEvent fills the
 * back colour, lets QLineEdit draw, then paints the border on top.
 */
#include "controls/text_box.h"

#include "controls/box_border.h"

#include <QPainter>

TextBox::TextBox(const QString& name, QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(name);
    setFrame(false);
    restyle();
}

void TextBox::setBackColor(const QColor& color)
{
    m_backColor = color;
    restyle();
}

void TextBox::setForeColor(const QColor& color)
{
    m_foreColor = color;
    restyle();
}

void TextBox::setBorderStyle(int style)
{
    m_borderStyle = style;
    restyle();
}

void TextBox::setAppearance(int appearance)
{
    m_appearance = appearance;
    restyle();
}

void TextBox::restyle()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, m_backColor);
    pal.setColor(QPalette::Window, m_backColor);
    pal.setColor(QPalette::Text, m_foreColor);
    setPalette(pal);
    // Margins keep the text clear of the border: 0 without one, 1 for a flat line, 2 for the two
    // nested sunken edges.
    const int edge = m_borderStyle == 0 ? 0 : (m_appearance == 1 ? 2 : 1);
    setTextMargins(edge, 0, edge, 0);
    update();
}

void TextBox::paintEvent(QPaintEvent* event)
{
    {
        // Scoped so this painter ends before QLineEdit opens its own, as a widget takes only one
        // active painter at a time.
        QPainter p(this);
        p.fillRect(rect(), m_backColor);
    }
    QLineEdit::paintEvent(event);
    QPainter p(this);
    paintBoxBorder(p, rect(), m_borderStyle, m_appearance);
}
