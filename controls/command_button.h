#pragma once

#include <QPushButton>

// A button drawn flat in its own back colour with a raised edge, its caption in the usual
// button-text colour; sunken while held.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString& name, const QString& caption, const QColor& backColor, QWidget* parent);

    QColor backColor() const { return m_backColor; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_backColor;
};
