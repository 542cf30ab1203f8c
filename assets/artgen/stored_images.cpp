#include "stored_images.h"

#include "arrows.h"
#include "cube_painter.h"
#include "icons.h"
#include "palette.h"
#include "paper_texture.h"

#include "view/box_places.h"
#include "view/slide_title.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace artgen {

using tessaro::BlockBox;
using tessaro::InspectorBox;
using tessaro::Face;

namespace {

QRect placeSized(QRect box, QSize size) { return QRect(box.topLeft(), size); }

// Before the first game the front faces show black, white and grey; the strips around them
// show the same cube drawing in greys.
std::vector<NamedPicture> blockStartPictures(const QImage& paper)
{
    const QColor grey(150, 150, 150);
    const QColor top = lit(grey, Lighting::Top), right = lit(grey, Lighting::Right);
    auto draw = [&](BlockBox box, QSize size, std::vector<FacePaint> paints) {
        return paintCubes(paper, placeSized(windowRect(box), size), blockFaces(), paints);
    };
    return {
        {"start_top.bmp", draw(BlockBox::xc12, {74, 40}, {{Face::Top, 1, top}, {Face::Top, 2, top}})},
        {"start_corner.bmp", draw(BlockBox::xc14, {40, 40}, {{Face::Top, 3, top}, {Face::Right, 1, right}})},
        {"start_right.bmp",
         draw(BlockBox::xc24, {40, 71}, {{Face::Right, 1, right}, {Face::Right, 2, right}})},
        {"start_right_last.bmp", draw(BlockBox::xc44, {42, 74}, {{Face::Right, 3, right}})},
    };
}

// The inspector's first drawing: a black top, a grey right face, a white front behind the
// box's own colour, and grey, black and white arrows.
std::vector<NamedPicture> inspectorStartPictures(const QImage& paper)
{
    const QColor black(0, 0, 0), grey(128, 128, 128), white(255, 255, 255);
    auto draw = [&](InspectorBox box, QSize size, std::vector<FacePaint> paints) {
        return paintCubes(paper, placeSized(windowRect(box), size), inspectorFaces(), paints);
    };
    auto arrow = [&](InspectorBox box, StraightArrow kind, QColor color) {
        return paintStraightArrow(kind, color, paperAt(paper, windowRect(box)));
    };
    return {
        {"demo_top_start.bmp", draw(InspectorBox::demo11, {59, 32}, {{Face::Top, 0, black}})},
        {"demo_corner_start.bmp",
         draw(InspectorBox::demo12, {33, 32}, {{Face::Top, 0, black}, {Face::Right, 0, grey}})},
        {"demo_right_start.bmp", draw(InspectorBox::demo2, {33, 60}, {{Face::Right, 0, grey}})},
        {"demo_left_arrow_start.bmp", arrow(InspectorBox::demortarrow, StraightArrow::PointingRight, grey)},
        {"demo_up_arrow_start.bmp", arrow(InspectorBox::demuparrow, StraightArrow::PointingUp, black)},
        {"demo_back_arrow_start.bmp", arrow(InspectorBox::demobkarrow, StraightArrow::PointingDownLeft, white)},
    };
}

// Each arrow picture serves three arrows; the paper is the same under all three.
std::vector<NamedPicture> arrowPictures(const QImage& paper)
{
    auto arrow = [&](CurvedArrow kind) { return paintCurvedArrow(kind, paperAt(paper, curvedArrowPlaces(kind)[0])); };
    return {
        {"arrow_up.bmp", arrow(CurvedArrow::Up)},
        {"arrow_down.bmp", arrow(CurvedArrow::Down)},
        {"arrow_left.bmp", arrow(CurvedArrow::Left)},
        {"arrow_right.bmp", arrow(CurvedArrow::Right)},
    };
}

double ramp(double distance, double softness)
{
    const double t = std::clamp((distance + 0.5) / softness, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The strips' places on the window, in pixels, as the window lays them out.
const QRect ShadowLeft(tessaro::twipsToPixels(3831), tessaro::twipsToPixels(2521), tessaro::twipsToPixels(140),
                       tessaro::twipsToPixels(3161));
const QRect ShadowBelow(tessaro::twipsToPixels(3831), tessaro::twipsToPixels(5552), tessaro::twipsToPixels(3237),
                        tessaro::twipsToPixels(135));

// The block's shadow falls down and to the left; the two strips show what the block does not
// cover of it, and they agree where they overlap at the lower-left corner.
QImage shadowStrip(const QImage& paper, QRect place)
{
    const QRectF shadow(QPointF(ShadowLeft.left(), ShadowLeft.top()),
                        QPointF(ShadowBelow.right() + 1, ShadowLeft.bottom() + 1));
    QImage image = paperAt(paper, place);
    const double scale = image.devicePixelRatio();
    const QColor shade(92, 96, 104);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The shadow is one drawing in window pixels, taken at each pixel's centre.
            const double wx = place.x() + (x + 0.5) / scale - 0.5, wy = place.y() + (y + 0.5) / scale - 0.5;
            const double s = ramp(wx - shadow.left(), 7) * ramp(shadow.right() - 1 - wx, 12)
                           * ramp(wy - shadow.top(), 12) * ramp(shadow.bottom() - 1 - wy, 7);
            const QColor under = image.pixelColor(x, y);
            const double k = 0.72 * s;
            image.setPixelColor(x, y, QColor(int(under.red() + (shade.red() - under.red()) * k + 0.5),
                                             int(under.green() + (shade.green() - under.green()) * k + 0.5),
                                             int(under.blue() + (shade.blue() - under.blue()) * k + 0.5)));
        }
    return image;
}

QImage keyPicture(int scale)
{
    QImage image(QSize(96, 18) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    QPainter p(&image);
    QLinearGradient back(0, 0, 0, 18);
    back.setColorAt(0, QColor(0, 128, 128));
    back.setColorAt(1, QColor(0, 100, 104));
    p.fillRect(QRect(0, 0, 96, 18), back);
    p.setRenderHint(QPainter::Antialiasing);

    // An old-fashioned key lying flat: a round bow, a long shank, a toothed bit.
    QPainterPath key;
    key.addEllipse(QPointF(14, 9), 7.5, 7.5);
    key.addRoundedRect(QRectF(20, 7, 58, 4), 1.5, 1.5);
    key.addRect(QRectF(24, 5.5, 3, 7)); // collar
    QPainterPath bit;
    bit.moveTo(64, 10);
    bit.lineTo(80, 10);
    bit.lineTo(80, 16);
    bit.lineTo(76.5, 16);
    bit.lineTo(76.5, 13.5);
    bit.lineTo(73, 13.5);
    bit.lineTo(73, 16);
    bit.lineTo(69, 16);
    bit.lineTo(69, 13);
    bit.lineTo(64, 13);
    bit.closeSubpath();
    key = key.united(bit);
    QPainterPath hole;
    hole.addEllipse(QPointF(14, 9), 3.2, 3.2);
    key = key.subtracted(hole);

    p.setPen(QPen(QColor(0, 60, 64), 1.0));
    p.setBrush(QColor(128, 255, 255));
    p.drawPath(key);
    // A glint along the top of the shank.
    p.setPen(QPen(QColor(230, 255, 255), 1.0));
    p.drawLine(QPointF(30, 7.6), QPointF(60, 7.6));
    return image;
}

} // namespace

// The welcome slide's title over a see-through ground, exactly where the slide draws it.
QImage slideTitlePicture(int scale)
{
    const QSize slide(800, 600);
    const SlideTitle title = slideTitle(slide);
    const QRect place = slideTitlePlace(slide, slideTitlePictureSize(slide));
    if (!QRectF(place).contains(title.covered) || place.top() < 0)
        throw std::runtime_error("the slide's title does not fit its picture");
    QImage image(place.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    QPainter p(&image);
    p.translate(-place.topLeft());
    paintSlideTitle(p, title);
    return image;
}

std::vector<NamedPicture> makeStoredImages(const QImage& paper)
{
    std::vector<NamedPicture> images = blockStartPictures(paper);
    for (auto& list : {inspectorStartPictures(paper), arrowPictures(paper)})
        images.insert(images.end(), list.begin(), list.end());
    images.push_back({"shade_vertical.bmp", shadowStrip(paper, QRect(ShadowLeft.topLeft(), QSize(10, 220)))});
    images.push_back({"shade_horizontal.bmp", shadowStrip(paper, QRect(ShadowBelow.topLeft(), QSize(220, 10)))});
    const int scale = int(paper.devicePixelRatio());
    images.push_back({"key.bmp", keyPicture(scale)});
    images.push_back({"background_strip.bmp", paperAt(paper, QRect(0, 0, 250, 10))});
    images.push_back({"paper.bmp", paper});
    images.push_back({"icon32.bmp", paintIcon(32, scale)});
    images.push_back({SlideTitlePicture, slideTitlePicture(scale)});
    return images;
}

} // namespace artgen
