#include "cube_painter.h"

#include "palette.h"
#include "paper_texture.h"

#include "view/mark_painter.h"

#include <QLineF>
#include <QPainter>

#include <optional>

namespace artgen {

namespace {

std::optional<QColor> paintOf(const FaceShape& shape, const std::vector<FacePaint>& paints)
{
    for (const FacePaint& p : paints)
        if (p.kind == shape.kind && p.index == shape.index)
            return p.color;
    return std::nullopt;
}

} // namespace

QImage paintCubes(const QImage& paper, const QRect& area, const std::vector<FaceShape>& shapes,
                  const std::vector<FacePaint>& paints)
{
    QImage image = paperAt(paper, area);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-area.topLeft());

    // Half a pixel of margin: an edge line reaches that far beyond its face.
    const QRectF reach = QRectF(area).adjusted(-1, -1, 1, 1);
    std::vector<const FaceShape*> near;
    for (const FaceShape& s : shapes)
        if (s.outline.boundingRect().intersects(reach))
            near.push_back(&s);

    p.setPen(Qt::NoPen);
    for (const FaceShape* s : near) {
        p.setBrush(paintOf(*s, paints).value_or(edgeColor()));
        p.drawPolygon(s->outline);
    }
    // Edges along the rows and columns cover exactly one pixel line; the slanted ones are a
    // little wider, so that their smoothed steps look as strong.
    const QPen straight(edgeColor(), 1.0, Qt::SolidLine, Qt::SquareCap);
    const QPen slanted(edgeColor(), 1.3, Qt::SolidLine, Qt::RoundCap);
    for (const FaceShape* s : near) {
        const QPolygonF& o = s->outline;
        for (int i = 0; i < o.size(); ++i) {
            const QLineF edge(o[i], o[(i + 1) % o.size()]);
            if (edge.length() == 0)
                continue;
            p.setPen(edge.dx() == 0 || edge.dy() == 0 ? straight : slanted);
            p.drawLine(edge);
        }
    }
    return image;
}

void paintMarks(QImage& picture, const std::vector<tessaro::PlacedMark>& marks)
{
    QPainter p(&picture);
    for (const tessaro::PlacedMark& m : marks)
        paintMark(p, m.shape, m.frame, m.ink);
}

} // namespace artgen
