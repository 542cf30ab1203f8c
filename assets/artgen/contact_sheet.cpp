/*
 * Builds two review images from an ArtSet: a contact sheet with every picture in labelled rows
 * under section titles, and a preview that paints the main window's boxes from the pictures. The
 * sheet is laid out in one pass that records each title's and cell's position and the total
 * height, then painted on an image of exactly that height. The preview calls windowWith three
 * times (a game under way, the same with marks, and the start screen) and stacks the panels.
 * Pictures are looked up by name with find, which throws when a name is absent, so one missing
 * picture aborts either writer.
 */
#include "contact_sheet.h"

#include "arrows.h"
#include "cube_geometry.h"
#include "paper_texture.h"

#include "controls/twips.h"
#include "model/board.h"
#include "view/picture_names.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace artgen {

using tessaro::BlockBox;
using tessaro::InspectorBox;

namespace {

// Linear search by name; the result is a reference into the list, so the list must outlive its
// use. A missing name throws std::invalid_argument instead of giving an empty image.
const QImage& find(const std::vector<NamedPicture>& list, const std::string& name)
{
    for (const NamedPicture& p : list)
        if (p.name == name)
            return p.image;
    throw std::invalid_argument("no picture " + name);
}

// A caption and its scaled image; the layout keeps pointers to cells, so the vectors that hold
// them must not change until painting is done.
struct Cell {
    QString label;
    QImage image; // already enlarged
};

// The new size is truncated to whole pixels, e.g. 73 by 39 at 2 gives 146 by 78. Enlarging uses
// nearest-neighbour so pixel edges stay sharp; shrinking uses smooth filtering.
QImage enlarged(const QImage& image, double factor)
{
    const QSize size(int(image.width() * factor), int(image.height() * factor));
    return image.scaled(size, Qt::IgnoreAspectRatio, factor >= 1 ? Qt::FastTransformation : Qt::SmoothTransformation);
}

// Cells keep the list's order; an empty list gives an empty section.
std::vector<Cell> cells(const std::vector<NamedPicture>& list, double factor)
{
    std::vector<Cell> out;
    for (const NamedPicture& p : list) {
        // Large pictures are shown smaller, so they do not crowd the sheet.
        const double f = p.image.width() > 300 ? 0.5 : factor;
        out.push_back({QString::fromStdString(p.name), enlarged(p.image, f)});
    }
    return out;
}

} // namespace

// Returns what QImage::save returns, so false means the file could not be written.
bool writeContactSheet(const QString& path, const ArtSet& art)
{
    // The width is fixed; titles take a 34-pixel band and each row of images an 18-pixel label
    // band below it.
    const int sheetWidth = 2000, gap = 14, labelHeight = 18, titleHeight = 34;
    const QFont labelFont(QStringLiteral("DejaVu Sans"), 9);
    const QFont titleFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold);
    const std::vector<std::pair<QString, std::vector<Cell>>> sections = {
        {QStringLiteral("Block pictures (x2)"), cells(art.block, 2)},
        {QStringLiteral("Inspector pictures (x2)"), cells(art.inspector, 2)},
        {QStringLiteral("Stored images (x2, paper x0.5)"), cells(art.stored, 2)},
        {QStringLiteral("Marked pictures (x2)"), cells(art.marked, 2)},
    };

    // Lay out first, then paint on a sheet of the height that needs.
    struct Placed { QPoint at; const Cell* cell; };
    // The layout pass: titles keep their top y, cells their top-left corner; y ends as the sheet's
    // height.
    std::vector<std::pair<int, QString>> titles;
    std::vector<Placed> placed;
    int y = gap;
    const QFontMetrics metrics(labelFont);
    for (const auto& [title, list] : sections) {
        titles.push_back({y, title});
        y += titleHeight;
        int x = gap, rowHeight = 0;
        for (const Cell& c : list) {
            // A cell takes the wider of its image and its label, so a long name does not run into
            // the next cell.
            const int w = std::max(c.image.width(), metrics.horizontalAdvance(c.label));
            // Wrapping moves down by the tallest image of the finished row plus its label band and
            // a gap.
            if (x + w > sheetWidth - gap) {
                x = gap;
                y += rowHeight + labelHeight + gap;
                rowHeight = 0;
            }
            // The pointer stays valid because `sections` is const and lives until the painting
            // below ends.
            placed.push_back({QPoint(x, y), &c});
            x += w + gap;
            rowHeight = std::max(rowHeight, c.image.height());
        }
        // Closes the section's last row and leaves one extra gap before the next title.
        y += rowHeight + labelHeight + 2 * gap;
    }

    // Format_RGB32 has no alpha, so the grey fill is the background wherever no image is drawn.
    QImage sheet(sheetWidth, y, QImage::Format_RGB32);
    sheet.fill(QColor(236, 236, 236));
    QPainter p(&sheet);
    p.setFont(titleFont);
    p.setPen(Qt::black);
    for (const auto& [ty, title] : titles)
        p.drawText(QPoint(gap, ty + 24), title);
    p.setFont(labelFont);
    for (const Placed& pl : placed) {
        p.drawImage(pl.at, pl.cell->image);
        p.setPen(QColor(150, 150, 150));
        // With a one-pixel pen, the rectangle moved up and left by one pixel outlines the image
        // just outside its pixels without covering them.
        p.drawRect(QRect(pl.at, pl.cell->image.size()).adjusted(-1, -1, 0, 0));
        p.setPen(Qt::black);
        // The label starts one pixel below the image, in a box 240 pixels wide and labelHeight
        // tall.
        p.drawText(QRect(pl.at.x(), pl.at.y() + pl.cell->image.height() + 1, 240, labelHeight),
                   Qt::AlignLeft | Qt::AlignTop, pl.cell->label);
    }
    // The painter is ended before saving so the sheet is no longer being painted on.
    p.end();
    return sheet.save(path);
}

namespace {

// Converts a rectangle given in twips to window pixels through tessaro::toPixels.
QRect twipsRect(int left, int top, int width, int height)
{
    const tessaro::PixelRect r = tessaro::toPixels({left, top, width, height});
    return QRect(r.x, r.y, r.width, r.height);
}

// A picture box: its picture from the top-left corner, clipped to the box.
void drawBox(QPainter& p, const QRect& box, const QImage& picture)
{
    // Save and restore keep the clip from reaching later boxes; a picture larger than its box is
    // cut at the box's edge.
    p.save();
    p.setClipRect(box);
    p.drawImage(box.topLeft(), picture);
    p.restore();
}

// The picture a box shows, with its mark where it has one.
const QImage& shown(const ArtSet& art, const std::vector<NamedPicture>& plain, const std::string& name, bool marked)
{
    // The marked twin is used only when the name has one; otherwise the plain picture, so find is
    // never asked for a missing twin.
    return marked && tessaro::hasMarkedTwin(name) ? find(art.marked, name) : find(plain, name);
}

// Paints the 792 by 573 window at the paper's pixel ratio: tiled paper, two shade strips, block
// boxes, inspector boxes, then arrows, each layer over the ones before. A null board draws the
// block's start screen; an `inspected` that tests false (the start panel passes 0) draws the
// inspector's start pictures.
QImage windowWith(const ArtSet& art, const tessaro::Board* board, tessaro::CubeOrientation inspected, bool marked)
{
    const QImage& paper = find(art.stored, "paper.bmp");
    const double scale = paper.devicePixelRatio();
    // Device pixels are the window size times the ratio, e.g. 1584 by 1146 at 2; the ratio set on
    // the image lets all drawing use window coordinates.
    QImage window(QSize(792, 573) * scale, QImage::Format_RGB32);
    window.setDevicePixelRatio(scale);
    QPainter p(&window);
    const QSizeF tile = paper.deviceIndependentSize();
    // Tiles step by the paper's size in window units, truncated to int; tiles past the right or
    // bottom are cut off at the image's edge.
    for (int y = 0; y < 573; y += int(tile.height()))
        for (int x = 0; x < 792; x += int(tile.width()))
            p.drawImage(x, y, paper);

    // The shade strips are drawn before the boxes, so any box that overlaps a strip covers it.
    drawBox(p, twipsRect(3831, 2521, 140, 3161), find(art.stored, "shade_vertical.bmp"));
    drawBox(p, twipsRect(3831, 5552, 3237, 135), find(art.stored, "shade_horizontal.bmp"));

    // Front faces first; the strips lie over the faces they touch.
    const QColor startBacks[9] = {Qt::black, Qt::white, Qt::black, Qt::gray, Qt::black,
                                  Qt::gray,  Qt::white, Qt::gray,  Qt::black};
    // With a board, each box shows the picture its state names. Without one, the first nine boxes
    // get a plain colour and a one-pixel black outline, and the rest get start pictures.
    for (int i = 0; i < tessaro::BlockBoxCount; ++i) {
        const auto box = static_cast<BlockBox>(i);
        const QRect r = windowRect(box);
        if (board) {
            drawBox(p, r, shown(art, art.block, tessaro::blockPictureName(*board, box), marked));
        } else if (i < 9) {
            p.fillRect(r, startBacks[i]);
            p.setPen(Qt::black);
            p.drawRect(r.adjusted(0, 0, -1, -1));
        } else {
            // The two single boxes are tested before the range check, so they are not taken as
            // ordinary right strips; every other box from xc24 on is a right strip, the rest top
            // strips.
            const char* start = box == BlockBox::xc14   ? "start_corner.bmp"
                              : box == BlockBox::xc44   ? "start_right_last.bmp"
                              : i >= int(BlockBox::xc24) ? "start_right.bmp"
                                                         : "start_top.bmp";
            // Boxes before xc14 get a grey backing, later ones white; it shows wherever the start
            // picture does not cover the box.
            p.fillRect(r, i < int(BlockBox::xc14) ? QColor(128, 128, 128) : QColor(Qt::white));
            drawBox(p, r, find(art.stored, start));
        }
    }

    for (int i = 0; i < tessaro::InspectorBoxCount; ++i) {
        const auto box = static_cast<InspectorBox>(i);
        const QRect r = windowRect(box);
        if (inspected) {
            drawBox(p, r, shown(art, art.inspector, tessaro::inspectorPictureName(inspected, box), marked));
            continue;
        }
        // Indexed by inspector box number, so it needs an entry for each box; a null entry leaves
        // that box plain white.
        static const char* starts[] = {"demo_top_start.bmp",        "demo_corner_start.bmp",  nullptr,
                                       "demo_right_start.bmp",      "demo_left_arrow_start.bmp",
                                       "demo_up_arrow_start.bmp",   "demo_back_arrow_start.bmp"};
        p.fillRect(r, Qt::white);
        if (starts[i])
            drawBox(p, r, find(art.stored, starts[i]));
    }

    // Each arrow picture is drawn, unclipped, from the top-left of all three of its places.
    const std::pair<CurvedArrow, const char*> arrows[] = {{CurvedArrow::Up, "arrow_up.bmp"},
                                                          {CurvedArrow::Down, "arrow_down.bmp"},
                                                          {CurvedArrow::Left, "arrow_left.bmp"},
                                                          {CurvedArrow::Right, "arrow_right.bmp"}};
    for (const auto& [kind, name] : arrows)
        for (const QRect& place : curvedArrowPlaces(kind))
            p.drawImage(place.topLeft(), find(art.stored, name));
    return window;
}

} // namespace

// A fresh board takes a fixed series of six turns so the window shows a game under way; the
// inspector shows the orientation at position (2, 2).
bool writeAssembledPreview(const QString& path, const ArtSet& art)
{
    tessaro::Board board;
    board.reset();
    for (auto c : {tessaro::TurnCommand::up1, tessaro::TurnCommand::lft3, tessaro::TurnCommand::dn2,
                   tessaro::TurnCommand::rt1, tessaro::TurnCommand::up3, tessaro::TurnCommand::lft2})
        board.apply(c);

    // Pictures drawn at twice the size are shown as they are; the others enlarged to match.
    auto atTwice = [](QImage window) {
        // Brings every panel to twice the window's size: ratio 1 gives factor 2 and an enlarged
        // copy, ratio 2 gives factor 1 and the image as it is. The ratio is set to 1 first so
        // enlarged works in device pixels.
        const double factor = 2 / window.devicePixelRatio();
        window.setDevicePixelRatio(1);
        return factor == 1 ? window : enlarged(window, factor);
    };
    const QImage panels[] = {atTwice(windowWith(art, &board, board.at(2, 2), false)),
                             atTwice(windowWith(art, &board, board.at(2, 2), true)),
                             atTwice(windowWith(art, nullptr, 0, false))};
    // All three panels are stacked at the first panel's size; the height 3h + 16 leaves two
    // 8-pixel dark gaps between them.
    const int height = panels[0].height();
    QImage out(panels[0].width(), height * 3 + 16, QImage::Format_RGB32);
    out.fill(Qt::darkGray);
    QPainter p(&out);
    for (int i = 0; i < 3; ++i)
        p.drawImage(0, i * (height + 8), panels[i]);
    p.end();
    return out.save(path);
}

} // namespace artgen
