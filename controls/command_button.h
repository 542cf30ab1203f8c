#pragma once

#include <QPushButton>

class QPainter;

// A button drawn flat in its own back colour with a raised edge, its caption in the usual
// button-text colour; sunken while held, and ringed with dots while it holds the focus, when
// Space or Return presses it.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString& name, const QString& caption, const QColor& backColor, QWidget* parent);

    QColor backColor() const { return m_backColor; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The caption within `box`, in the painter's pen; plainly in the button's font here.
    virtual void paintCaption(QPainter& painter, const QRect& box);

private:
    QColor m_backColor;
};
