#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

// A picture box: a back colour, an optional picture shown from the top-left corner, an optional
// border, and the mouse events its window listens to. Which picture it shows is its window's
// business.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    enum class Sizing {
        Clip, // the picture is clipped to the box
        Fit,  // the box takes the size of each picture loaded into it, up to its place
        Tile  // the picture repeats over the whole box
    };

    // What the box is to a screen reader: plain paper and shading it passes over, a picture it
    // names, or something to press (an arrow, a cube) that it can also press.
    enum class Reading { Decoration, Picture, Button };

    explicit PictureBox(const QString& name, QWidget* parent = nullptr);

    void setBackColor(const QColor& color);
    QColor backColor() const { return m_backColor; }
    // The box's size when it is made to fit is its place in the window: it never grows past it.
    void setSizing(Sizing sizing);
    Sizing sizing() const { return m_sizing; }
    // 0: no border, 1: single line.
    void setBorderStyle(int style);
    int borderStyle() const { return m_borderStyle; }
    // 0: flat, 1: three-dimensional (sunken).
    void setAppearance(int appearance);
    int appearance() const { return m_appearance; }

    // Shows `picture` from the box's top-left corner at its pixel ratio (2 for a picture drawn
    // at twice the size, shown at the box's usual size); a null picture leaves the back colour.
    // `source` names the file it was read from and `requested` the name it was asked for by
    // (a file drawn at twice the size, or a marked twin, stands in for the name asked for); both
    // are empty for a picture kept with the program.
    void setPicture(const QImage& picture, const QString& source = {}, const QString& requested = {});
    const QImage& picture() const { return m_picture; }
    QString pictureName() const { return m_pictureName; }
    QString requestedName() const { return m_requestedName; }

    void setReading(Reading reading) { m_reading = reading; }
    Reading reading() const { return m_reading; }
    // A press asked for by assistive technology: a press and a release at the box's centre, as
    // the mouse makes them, and so nothing while the box is disabled.
    void pressAsClick();

signals:
    void mouseMoved();
    void mousePressed();
    void mouseReleased();
    // A press and a release on this box.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor m_backColor = Qt::white;
    Sizing m_sizing = Sizing::Clip;
    Reading m_reading = Reading::Decoration;
    QSize m_place;
    int m_borderStyle = 0;
    int m_appearance = 0;
    QImage m_picture;
    QString m_pictureName;
    QString m_requestedName;
    bool m_pressed = false;
};
