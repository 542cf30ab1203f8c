#include "game_pictures.h"

#include "arrows.h"
#include "cube_painter.h"
#include "palette.h"
#include "paper_texture.h"

#include "view/picture_names.h"

#include <stdexcept>

namespace artgen {

using tessaro::BlockBox;
using tessaro::InspectorBox;

namespace {

struct ParsedName {
    std::string prefix;
    std::vector<int> digits;
};

ParsedName parse(const std::string& name)
{
    ParsedName parsed;
    std::size_t i = 0;
    while (i < name.size() && name[i] >= 'a' && name[i] <= 'z')
        parsed.prefix += name[i++];
    while (i < name.size() && name[i] >= '0' && name[i] <= '9')
        parsed.digits.push_back(name[i++] - '0');
    if (name.substr(i) != ".bmp" || parsed.digits.empty() || parsed.digits.size() > 2)
        throw std::invalid_argument("not a picture name: " + name);
    return parsed;
}

FacePaint paint(FaceShape::Kind kind, int index, int digit)
{
    const Lighting light = kind == FaceShape::Front ? Lighting::Front
                         : kind == FaceShape::Top   ? Lighting::Top
                                                    : Lighting::Right;
    return {kind, index, faceColor(digit, light)};
}

QImage blockPicture(const ParsedName& n, const QImage& paper)
{
    static const BlockGeometry geometry;
    const auto& d = n.digits;
    const bool pair = d.size() == 2;
    auto draw = [&](BlockBox box, std::vector<FacePaint> paints) {
        return paintCubes(paper, windowRect(box), geometry.faces(), paints);
    };
    // Every picture of a kind looks the same in each box of its kind; it is drawn in one of them.
    if (n.prefix == "f" && !pair)
        return draw(BlockBox::c22, {paint(FaceShape::Front, 4, d[0])});
    if (n.prefix == "u" && !pair)
        return draw(BlockBox::xc11, {paint(FaceShape::Top, 1, d[0])});
    if (n.prefix == "u")
        return draw(BlockBox::xc13, {paint(FaceShape::Top, 2, d[0]), paint(FaceShape::Top, 3, d[1])});
    if (n.prefix == "ur" && pair)
        return draw(BlockBox::xc14, {paint(FaceShape::Top, 3, d[0]), paint(FaceShape::Right, 1, d[1])});
    if (n.prefix == "r" && !pair)
        return draw(BlockBox::xc44, {paint(FaceShape::Right, 3, d[0])});
    if (n.prefix == "r")
        return draw(BlockBox::xc24, {paint(FaceShape::Right, 1, d[0]), paint(FaceShape::Right, 2, d[1])});
    throw std::invalid_argument("not a block picture: " + n.prefix);
}

QImage inspectorPicture(const ParsedName& n, const QImage& paper)
{
    static const InspectorGeometry geometry;
    const auto& d = n.digits;
    const bool blank = d.size() == 1 && d[0] == 0;
    auto place = [](InspectorBox box) { return windowRect(box); };
    auto cube = [&](InspectorBox box, std::vector<FacePaint> paints) {
        return paintCubes(paper, place(box), geometry.faces(), paints);
    };
    auto arrow = [&](InspectorBox box, StraightArrow kind) {
        QImage back = paperAt(paper, place(box));
        return blank ? back : paintStraightArrow(kind, faceColor(d[0]), back);
    };
    // The blank pictures show nothing but the paper under the box.
    auto plain = [&](InspectorBox box) { return paperAt(paper, place(box)); };

    if (n.prefix == "df")
        return blank ? plain(InspectorBox::demo21) : cube(InspectorBox::demo21, {paint(FaceShape::Front, 0, d[0])});
    if (n.prefix == "du")
        return blank ? plain(InspectorBox::demo11) : cube(InspectorBox::demo11, {paint(FaceShape::Top, 0, d[0])});
    if (n.prefix == "dr")
        return blank ? plain(InspectorBox::demo2) : cube(InspectorBox::demo2, {paint(FaceShape::Right, 0, d[0])});
    if (n.prefix == "dur" && blank)
        return plain(InspectorBox::demo12);
    if (n.prefix == "dur" && d.size() == 2)
        return cube(InspectorBox::demo12, {paint(FaceShape::Top, 0, d[0]), paint(FaceShape::Right, 0, d[1])});
    if (n.prefix == "dl")
        return arrow(InspectorBox::demortarrow, StraightArrow::PointingRight);
    if (n.prefix == "dd")
        return arrow(InspectorBox::demuparrow, StraightArrow::PointingUp);
    if (n.prefix == "drr")
        return arrow(InspectorBox::demobkarrow, StraightArrow::PointingDownLeft);
    throw std::invalid_argument("not an inspector picture: " + n.prefix);
}

std::vector<NamedPicture> makeAll(const std::vector<std::string>& names, const QImage& paper)
{
    std::vector<NamedPicture> pictures;
    for (const std::string& name : names)
        pictures.push_back({name, makeGamePicture(name, paper)});
    return pictures;
}

} // namespace

QImage makeGamePicture(const std::string& name, const QImage& paper)
{
    const ParsedName parsed = parse(name);
    return parsed.prefix.front() == 'd' ? inspectorPicture(parsed, paper) : blockPicture(parsed, paper);
}

std::vector<NamedPicture> makeBlockPictures(const QImage& paper)
{
    return makeAll(tessaro::allBlockPictureNames(), paper);
}

std::vector<NamedPicture> makeInspectorPictures(const QImage& paper)
{
    return makeAll(tessaro::allInspectorPictureNames(), paper);
}

} // namespace artgen
