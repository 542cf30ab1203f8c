#pragma once

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// The welcome slide's title, "Tessaro" in small capitals with a black shadow, laid out for a
// slide of the given size. The generator draws it into a stored picture at the window's pixels
// and at twice them; the slide shows that picture where it was drawn for the screen's pixels.
struct SlideTitle {
    QFont font;
    QString capital;       // "T"
    QString smallCapitals; // "ESSARO", drawn at seven tenths of the capital's size
    double capitalWidth = 0;
    QPointF at;      // the start of the title's baseline
    QPointF shadow;  // how far the shadow lies below and right of the title
    QRectF covered;  // all that the title and its shadow may touch, a pixel to spare
};

SlideTitle slideTitle(QSize slideSize);

// Draws the shadow, then the title over it.
void paintSlideTitle(QPainter& p, const SlideTitle& title);

// The stored picture of the title: the same drawing over a see-through ground, at the window's
// pixels and at twice them. Where a picture of that size goes on the slide, without asking the
// font: centred across it, its top the font's size above the baseline.
constexpr const char* SlideTitlePicture = "slide_title.bmp";
QRect slideTitlePlace(QSize slideSize, QSize pictureSize);
// The smallest such picture that holds all the title covers.
QSize slideTitlePictureSize(QSize slideSize);
