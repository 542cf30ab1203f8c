/*
 * Makes each named picture from its layout: cube faces painted over the paper under the box, a
 * straight arrow, or bare paper, with marks added when asked. makeAll runs this over a list of
 * names and, for marked sets, keeps only names that have a marked twin.
 */
#include "game_pictures.h"

#include "arrows.h"
#include "cube_painter.h"
#include "palette.h"
#include "paper_texture.h"

#include "view/picture_layout.h"
#include "view/picture_names.h"

namespace artgen {

namespace {

// The output keeps the order of `names`; an empty list gives an empty result.
std::vector<NamedPicture> makeAll(const std::vector<std::string>& names, const QImage& paper, bool marked)
{
    std::vector<NamedPicture> pictures;
    for (const std::string& name : names)
        if (!marked || tessaro::hasMarkedTwin(name))
            pictures.push_back({name, makeGamePicture(name, paper, marked)});
    return pictures;
}

} // namespace

QImage makeGamePicture(const std::string& name, const QImage& paper, bool marked)
{
    using Drawing = tessaro::PictureLayout::Drawing;
    const tessaro::PictureLayout layout = tessaro::layoutOf(name);
    const QRect area = toRect(layout.area);
    // Unmarked pictures get an empty mark list, so paintMarks draws nothing over them.
    const std::vector<tessaro::PlacedMark> marks = marked ? tessaro::marksOf(layout) : std::vector<tessaro::PlacedMark>();
    switch (layout.drawing) {
    case Drawing::Block:
    case Drawing::Inspector: {
        std::vector<FacePaint> paints;
        for (const tessaro::PaintedFace& f : layout.faces)
            paints.push_back({f.face, f.index, faceColor(f.color, tessaro::lightingOf(f.face))});
        QImage picture =
            paintCubes(paper, area, layout.drawing == Drawing::Block ? blockFaces() : inspectorFaces(), paints);
        paintMarks(picture, marks);
        return picture;
    }
    case Drawing::Arrow:
        // An arrow carries at most one mark: the first one, when there is any.
        return paintStraightArrow(layout.arrow, faceColor(layout.arrowColor), paperAt(paper, area),
                                  marks.empty() ? std::nullopt : std::optional(marks.front()));
    case Drawing::Paper:
        // The blank pictures show nothing but the paper under the box.
        return paperAt(paper, area);
    }
    // Reached only for a drawing value the switch does not name; gives a null image.
    return {};
}

std::vector<NamedPicture> makeBlockPictures(const QImage& paper)
{
    return makeAll(tessaro::allBlockPictureNames(), paper, false);
}

std::vector<NamedPicture> makeInspectorPictures(const QImage& paper)
{
    return makeAll(tessaro::allInspectorPictureNames(), paper, false);
}

std::vector<NamedPicture> makeMarkedPictures(const QImage& paper)
{
    // Block twins come first, then inspector twins, each in its list's order.
    std::vector<NamedPicture> pictures = makeAll(tessaro::allBlockPictureNames(), paper, true);
    for (NamedPicture& p : makeAll(tessaro::allInspectorPictureNames(), paper, true))
        pictures.push_back(std::move(p));
    return pictures;
}

} // namespace artgen
