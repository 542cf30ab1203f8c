#pragma once

#include <QLineEdit>

// A one-line text box whose back colour, border (0 none, 1 single) and look (0 flat,
// 1 sunken three-dimensional) the game changes while it runs.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(const QString& name, QWidget* parent);

    void setBackColor(const QColor& color);
    QColor backColor() const { return m_backColor; }
    void setForeColor(const QColor& color);
    void setBorderStyle(int style);
    int borderStyle() const { return m_borderStyle; }
    void setAppearance(int appearance);
    int appearance() const { return m_appearance; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    QColor m_backColor = Qt::white;
    QColor m_foreColor = Qt::black;
    int m_borderStyle = 0;
    int m_appearance = 0;
};
