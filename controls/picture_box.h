#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

// One picture box of the game: a back colour, an optional picture shown from the top-left
// corner, an optional border, and the mouse events the game's handlers listen to.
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

    // Reads a bitmap by bare file name from the working directory, every time, no cache.
    // A file that cannot be used (not a regular file, not a whole bitmap, larger than the
    // game's window) leaves the box showing its back colour and says so on standard error.
    // Where the screen has more than one pixel to a window pixel, the box first reads the
    // same picture drawn at twice the size ("f4@2x.bmp" for "f4.bmp", up to twice the
    // window's size) and shows that at the box's usual size; only if that cannot be used
    // does it read the named file.
    // While marks are shown, a picture of cube faces is first looked for as its marked twin
    // ("marks/f4.bmp", and before it "marks/f4@2x.bmp" where the screen takes those), and only
    // if that cannot be used as above.
    bool loadPicture(const QString& fileName);
    // Marks on the faces the box shows, or none; the picture shown is read again at once.
    // Off, the box reads no file it would not read without them.
    void setMarksShown(bool shown);
    bool marksShown() const { return m_marksShown; }
    // A picture kept with the program, at its pixel ratio.
    void setStoredPicture(const QImage& picture);
    // With its pixel ratio: 2 for a picture drawn at twice the size.
    const QImage& picture() const { return m_picture; }
    // The file name last read; empty while a stored picture or none is shown.
    QString pictureName() const { return m_pictureName; }
    // The name last given to loadPicture, whichever file was read for it.
    QString requestedName() const { return m_requestedName; }

    void setReading(Reading reading) { m_reading = reading; }
    Reading reading() const { return m_reading; }
    // A press asked for by assistive technology: a press and a release at the box's centre, as
    // the mouse makes them, and so nothing while the box is disabled.
    void pressAsClick();

    // Lets tests see every read from disk, in order, by the name the box read.
    using LoadObserver = std::function<void(const PictureBox* box, const QString& fileName)>;
    static void setLoadObserver(LoadObserver observer);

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
    // The picture in the file, with `scale` of its pixels to a window pixel either way; empty
    // and a reason when the file cannot be used.
    QImage readPicture(const QString& fileName, int scale, QString* whyNot);
    // The picture drawn at twice the size where the screen takes it and it can be used,
    // else the named one; empty and the named one's reason when neither can.
    QImage readForScreen(const QString& fileName, QString* whyNot);
    void showPicture(const QImage& picture);

    QColor m_backColor = Qt::white;
    Sizing m_sizing = Sizing::Clip;
    Reading m_reading = Reading::Decoration;
    QSize m_place;
    int m_borderStyle = 0;
    int m_appearance = 0;
    QImage m_picture;
    QString m_pictureName;
    QString m_requestedName;
    bool m_marksShown = false;
    bool m_pressed = false;
};
