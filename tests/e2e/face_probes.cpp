/*
 * Learns, from the game folder's bitmaps, one screen point for each box face at which every colour
 * digit shows its own shade, and then reads the screen at those points. For each face, Learner
 * loads every picture of the box's family and keeps the pixels where the picture is uniform and
 * each digit always gives the same colour. It shrinks that region to its deepest part and takes
 * the pixel nearest its middle. FaceProbes::learn does this for the board's boxes and the
 * inspector's boxes and stops at the first failure. blockMismatches compares the readings with the
 * Board's colours, and inspectedPose looks up the pose whose six face colours were read.
 */
#include "face_probes.h"

#include "view/box_places.h"
#include "view/picture_names.h"
#include "x_display.h"

#include <QDir>

#include <map>

using namespace tessaro;

namespace {

// Keeps clear of the window pixel or two by which neighbouring boxes overlap.
constexpr int EdgeMargin = 3;
// Two colours closer than this could be mistaken for each other on screen.
constexpr int MinShadeDistance = 40;
// A screen pixel this close to a learned shade reads as that digit; the digits are tried from 1 to
// 6, and the first match wins.
constexpr int ReadTolerance = 24;

// One picture of a box's family and its colour digits, in the order the name spells them.
struct Member {
    QString file;
    std::vector<int> digits;
};

// Six members: prefix "f" gives f1.bmp to f6.bmp, with the digit lists {1} to {6}.
std::vector<Member> singles(const QString& prefix)
{
    std::vector<Member> m;
    for (int d = 1; d <= 6; ++d)
        m.push_back({prefix + QString::number(d) + ".bmp", {d}});
    return m;
}

// All 36 ordered pairs, or only those that areAdjacentColors accepts. Prefix "u" with 3 and 5
// gives "u35.bmp" with digits {3, 5}.
std::vector<Member> pairs(const QString& prefix, bool adjacentOnly)
{
    std::vector<Member> m;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            if (!adjacentOnly || areAdjacentColors(a, b))
                m.push_back({prefix + QString::number(a) + QString::number(b) + ".bmp", {a, b}});
    return m;
}

// The box's top-left corner in unscaled window pixels; probe multiplies it by the scale.
QPoint originOf(const BoxPlace& place)
{
    const PixelRect r = toPixels(place.twips);
    return {r.x, r.y};
}

// Caches the pictures of one folder at one scale, and finds probe points within them.
class Learner {
public:
    Learner(QString dir, int scale) : m_dir(std::move(dir)), m_scale(scale) {}

    // A point where the picture shows the colour of digit `slot` and nothing else.
    std::optional<FaceProbe> probe(const QString& label, QPoint boxOrigin, const std::vector<Member>& family,
                                   int slot, QString* error)
    {
        // Each picture is paired with the digit it shows at the probed slot, for example 5 for
        // slot 1 of "u35.bmp".
        std::vector<std::pair<const QImage*, int>> images;
        const int margin = EdgeMargin * m_scale;
        for (const Member& m : family) {
            const QImage* image = load(m.file);
            if (!image) {
                *error = QStringLiteral("cannot read %1 in the game folder").arg(m.file);
                return std::nullopt;
            }
            // One pixel index must address every picture of the family, so all of them must have
            // the same size.
            if (!images.empty() && image->size() != images.front().first->size()) {
                *error = QStringLiteral("%1 differs in size from the rest of its family").arg(m.file);
                return std::nullopt;
            }
            images.push_back({image, m.digits[size_t(slot)]});
        }
        const int w = images.front().first->width();
        const int h = images.front().first->height();

        std::vector<char> mask(size_t(w * h), 0);
        std::vector<std::array<QRgb, 6>> shadesAt(size_t(w * h));
        // The margin is scaled with the pictures. Since it is at least 3, the 3x3 neighbourhood
        // read below stays inside the picture.
        for (int y = margin; y < h - margin; ++y)
            for (int x = margin; x < w - margin; ++x) {
                // Shades are indexed by digit minus one. A pixel qualifies only if its 3x3
                // neighbourhood is a single colour in every picture, and every picture with the
                // same digit has the same colour there.
                std::array<std::optional<QRgb>, 6> shade;
                bool ok = true;
                for (const auto& [image, digit] : images) {
                    const QRgb c = image->pixel(x, y);
                    for (int dy = -1; dy <= 1 && ok; ++dy)
                        for (int dx = -1; dx <= 1 && ok; ++dx)
                            ok = image->pixel(x + dx, y + dy) == c;
                    if (shade[size_t(digit - 1)] && *shade[size_t(digit - 1)] != c)
                        ok = false;
                    shade[size_t(digit - 1)] = c;
                    if (!ok)
                        break;
                }
                // All six digits must have appeared, and every two of their shades must be at
                // least MinShadeDistance apart.
                for (int i = 0; i < 6 && ok; ++i) {
                    ok = shade[size_t(i)].has_value();
                    for (int j = 0; j < i && ok; ++j)
                        ok = colourDistance(*shade[size_t(i)], *shade[size_t(j)]) >= MinShadeDistance;
                }
                if (!ok)
                    continue;
                // The six shades are kept for this pixel, so the pixel finally chosen carries its
                // own shades into the probe.
                mask[size_t(y * w + x)] = 1;
                for (int i = 0; i < 6; ++i)
                    shadesAt[size_t(y * w + x)][size_t(i)] = *shade[size_t(i)];
            }

        // Erode to the deepest part of the region, then take its point nearest the middle.
        auto count = [&] { return std::count(mask.begin(), mask.end(), 1); };
        if (count() == 0) {
            *error = QStringLiteral("%1: no region of its pictures shows one face's six colours").arg(label);
            return std::nullopt;
        }
        // Each pass keeps a pixel only if it and its four neighbours are set, and the passes stop
        // before the mask would become empty. A 5x5 square becomes 3x3 and then 1x1, and its
        // centre pixel is kept.
        for (;;) {
            std::vector<char> next(mask.size(), 0);
            for (int y = 1; y < h - 1; ++y)
                for (int x = 1; x < w - 1; ++x) {
                    const size_t i = size_t(y * w + x);
                    next[i] = mask[i] && mask[i - 1] && mask[i + 1] && mask[i - size_t(w)] && mask[i + size_t(w)];
                }
            if (std::count(next.begin(), next.end(), 1) == 0)
                break;
            mask.swap(next);
        }
        // The centroid of what remains. It may fall outside a split or ring-shaped region, so the
        // kept pixel nearest to it is chosen below, the first in row order on a tie.
        double sx = 0, sy = 0;
        int n = 0;
        for (int i = 0; i < w * h; ++i)
            if (mask[size_t(i)]) {
                sx += i % w;
                sy += i / w;
                ++n;
            }
        int best = -1;
        double bestDistance = 0;
        for (int i = 0; i < w * h; ++i)
            if (mask[size_t(i)]) {
                const double d = (i % w - sx / n) * (i % w - sx / n) + (i / w - sy / n) * (i / w - sy / n);
                if (best < 0 || d < bestDistance) {
                    best = i;
                    bestDistance = d;
                }
            }
        // The point is in scaled window pixels: the box's scaled origin plus the chosen pixel.
        return FaceProbe{label, boxOrigin * m_scale + QPoint(best % w, best / w), shadesAt[size_t(best)]};
    }

private:
    // The picture of that name for the scale, e.g. "u52@2x.bmp" for "u52.bmp" at 2.
    const QImage* load(const QString& file)
    {
        auto it = m_images.find(file);
        if (it == m_images.end()) {
            // At scale 1 the name is used as it is; otherwise doubleSizeName gives the name to
            // load.
            const std::string name = m_scale == 1 ? file.toStdString() : doubleSizeName(file.toStdString());
            QImage image(QDir(m_dir).filePath(QString::fromStdString(name)));
            if (!image.isNull())
                image = image.convertToFormat(QImage::Format_RGB32);
            // A picture that cannot be read is cached as a null image too, so it is tried only
            // once and then returns null.
            it = m_images.emplace(file, image).first;
        }
        return it->second.isNull() ? nullptr : &it->second;
    }

    QString m_dir;
    int m_scale;
    // A map, so that the pictures stay where they are while more are loaded.
    std::map<QString, QImage> m_images;
};

} // namespace

// A value outside the six faces gives an empty name.
QString faceName(Face face)
{
    switch (face) {
    case Face::Front: return QStringLiteral("front");
    case Face::Back: return QStringLiteral("back");
    case Face::Top: return QStringLiteral("top");
    case Face::Bottom: return QStringLiteral("bottom");
    case Face::Left: return QStringLiteral("left");
    case Face::Right: return QStringLiteral("right");
    }
    return {};
}

// Returns 0 when the point is off the screen or no shade is within ReadTolerance.
int FaceProbe::read(const QImage& screen, QPoint windowOrigin) const
{
    const QPoint at = windowOrigin + point;
    if (!screen.valid(at))
        return 0;
    const QRgb seen = screen.pixel(at);
    for (int d = 1; d <= 6; ++d)
        if (colourDistance(seen, shades[size_t(d - 1)]) <= ReadTolerance)
            return d;
    return 0;
}

// Both lambdas share ok and error: after the first failure every later call returns at once, so
// error keeps the first message. A block label reads like "<box name> top of c12" for the cube at
// row 1, column 2.
std::optional<FaceProbes> FaceProbes::learn(const QString& gameDir, int scale, QString* error)
{
    Learner learner(gameDir, scale);
    FaceProbes probes;
    bool ok = true;
    auto block = [&](BlockBox box, const std::vector<Member>& family, int slot, CubePlace cube, Face face) {
        if (!ok)
            return;
        const BoxPlace& place = placeOf(box);
        const QString label = QStringLiteral("%1 %2 of c%3%4").arg(QString::fromLatin1(place.name.data(), int(place.name.size())),
                                                                  faceName(face)).arg(cube.row).arg(cube.column);
        auto p = learner.probe(label, originOf(place), family, slot, error);
        ok = p.has_value();
        if (ok)
            probes.m_block.push_back({*p, cube, face});
    };
    auto inspector = [&](InspectorBox box, const std::vector<Member>& family, int slot, Face face) {
        if (!ok)
            return;
        const BoxPlace& place = placeOf(box);
        const QString label = QString::fromLatin1(place.name.data(), int(place.name.size())) + ' ' + faceName(face);
        auto p = learner.probe(label, originOf(place), family, slot, error);
        ok = p.has_value();
        if (ok)
            probes.m_inspector.push_back({*p, face});
    };

    // Listed in the same order as Board::Places, so index i pairs each box with its cube.
    const BlockBox fronts[9] = {BlockBox::c11, BlockBox::c12, BlockBox::c13, BlockBox::c21, BlockBox::c22,
                                BlockBox::c23, BlockBox::c31, BlockBox::c32, BlockBox::c33};
    for (int i = 0; i < 9; ++i)
        block(fronts[i], singles("f"), 0, Board::Places[size_t(i)], Face::Front);
    // A strip box shows its own cube's face and a part of its neighbour's.
    block(BlockBox::xc11, singles("u"), 0, {1, 1}, Face::Top);
    // A pair family is probed twice. Slot 0 finds a point for the first digit and slot 1 a point
    // for the second, each its own probe.
    block(BlockBox::xc12, pairs("u", false), 0, {1, 1}, Face::Top);
    block(BlockBox::xc12, pairs("u", false), 1, {1, 2}, Face::Top);
    block(BlockBox::xc13, pairs("u", false), 0, {1, 2}, Face::Top);
    block(BlockBox::xc13, pairs("u", false), 1, {1, 3}, Face::Top);
    block(BlockBox::xc14, pairs("ur", true), 0, {1, 3}, Face::Top);
    block(BlockBox::xc14, pairs("ur", true), 1, {1, 3}, Face::Right);
    block(BlockBox::xc24, pairs("r", false), 0, {1, 3}, Face::Right);
    block(BlockBox::xc24, pairs("r", false), 1, {2, 3}, Face::Right);
    block(BlockBox::xc34, pairs("r", false), 0, {2, 3}, Face::Right);
    block(BlockBox::xc34, pairs("r", false), 1, {3, 3}, Face::Right);
    block(BlockBox::xc44, singles("r"), 0, {3, 3}, Face::Right);

    // The inspector's Top and Right faces are each probed twice, once in a single box and once in
    // demo12; inspectedPose needs the two readings to agree.
    inspector(InspectorBox::demo21, singles("df"), 0, Face::Front);
    inspector(InspectorBox::demo11, singles("du"), 0, Face::Top);
    inspector(InspectorBox::demo2, singles("dr"), 0, Face::Right);
    inspector(InspectorBox::demo12, pairs("dur", true), 0, Face::Top);
    inspector(InspectorBox::demo12, pairs("dur", true), 1, Face::Right);
    inspector(InspectorBox::demortarrow, singles("dl"), 0, Face::Left);
    inspector(InspectorBox::demuparrow, singles("dd"), 0, Face::Bottom);
    inspector(InspectorBox::demobkarrow, singles("drr"), 0, Face::Back);
    if (!ok)
        return std::nullopt;
    return probes;
}

// Lists every block probe whose reading differs from the board's colour for that cube face; an
// unreadable point shows as 0.
QStringList FaceProbes::blockMismatches(const QImage& screen, QPoint windowOrigin, const Board& board) const
{
    QStringList wrong;
    for (const BlockProbe& b : m_block) {
        const int expected = colorOf(board.at(b.cube), b.face);
        const int seen = b.probe.read(screen, windowOrigin);
        if (seen != expected)
            wrong << QStringLiteral("%1 shows %2, the board says %3").arg(b.probe.label).arg(seen).arg(expected);
    }
    return wrong;
}

std::optional<CubeOrientation> FaceProbes::inspectedPose(const QImage& screen, QPoint windowOrigin, QString* seen) const
{
    // 0 marks a face not yet read; each of the six faces has at least one inspector probe.
    std::array<int, 6> colour{}; // by Face
    bool consistent = true;
    QStringList words;
    for (const InspectorProbe& p : m_inspector) {
        const int d = p.probe.read(screen, windowOrigin);
        words << QStringLiteral("%1=%2").arg(p.probe.label).arg(d);
        int& slot = colour[size_t(p.face)];
        // An unreadable probe, or two probes of one face that disagree, makes the reading
        // unusable. Every reading is still added to words for the caller.
        if (d == 0 || (slot != 0 && slot != d))
            consistent = false;
        slot = d;
    }
    if (seen)
        *seen = words.join(QStringLiteral(", "));
    if (!consistent)
        return std::nullopt;
    // Poses are tried from 1 to PoseCount, and the first whose six colours all match is returned.
    for (CubeOrientation pose = 1; pose <= PoseCount; ++pose) {
        const FaceColors& c = colorsOf(pose);
        if (c.front == colour[size_t(Face::Front)] && c.back == colour[size_t(Face::Back)] &&
            c.top == colour[size_t(Face::Top)] && c.bottom == colour[size_t(Face::Bottom)] &&
            c.left == colour[size_t(Face::Left)] && c.right == colour[size_t(Face::Right)])
            return pose;
    }
    return std::nullopt;
}
