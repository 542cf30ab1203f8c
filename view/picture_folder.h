#pragma once

#include <QObject>
#include <QString>

class PictureBox;

// The game folder's bitmaps as the picture boxes show them: read by bare file name from the
// working directory on every load, no cache. A file that cannot be used (not a regular file,
// not a whole bitmap, larger than the game's window) leaves the box showing its back colour and
// says so on standard error. Where the screen has more than one pixel to a window pixel, the
// picture drawn at twice the size ("f4@2x.bmp" for "f4.bmp", up to twice the window's size) is
// read first and shown at the box's usual size, and the named file only if that cannot be used.
// While marks are shown, a picture of cube faces is first looked for as its marked twin
// ("marks/f4.bmp", and before it "marks/f4@2x.bmp" where the screen takes those), and only if
// that cannot be used as above; with marks off no marked file is read.
class PictureFolder : public QObject {
    Q_OBJECT
public:
    explicit PictureFolder(QObject* parent = nullptr);

    // False when nothing could be shown.
    bool load(PictureBox* box, const QString& fileName);
    void setMarksShown(bool shown);
    bool marksShown() const { return m_marksShown; }
    // The box's picture read again, marked or plain as the folder now shows them, where it
    // shows a picture of faces from a file.
    void reload(PictureBox* box);

signals:
    // Every read from disk, in order, by the name read.
    void fileRead(const PictureBox* box, const QString& fileName);

private:
    QImage readForScreen(const PictureBox* box, const QString& fileName, QString* readName, QString* whyNot);
    QImage read(const PictureBox* box, const QString& fileName, int scale, QString* whyNot);

    bool m_marksShown = false;
};
