/*
 * Turns the shared geometry's box places and face quads into Qt rectangles and polygons.
 * blockFaces and inspectorFaces build their lists once, in a function-local static, and hand back
 * a copy each call.
 */
#include "cube_geometry.h"

namespace artgen {

namespace {

// Each outline keeps its quad's corner order, and each shape keeps its quad's face and index.
std::vector<FaceShape> shapes(const std::vector<tessaro::FaceQuad>& quads)
{
    std::vector<FaceShape> out;
    for (const tessaro::FaceQuad& q : quads) {
        QPolygonF outline;
        for (const tessaro::Point& p : q.corners)
            outline << QPointF(p.x, p.y);
        out.push_back({q.face, q.index, outline});
    }
    return out;
}

} // namespace

QRect toRect(const tessaro::PixelRect& r) { return QRect(r.x, r.y, r.width, r.height); }
QRect windowRect(tessaro::BlockBox box) { return toRect(tessaro::toPixels(tessaro::placeOf(box).twips)); }
QRect windowRect(tessaro::InspectorBox box) { return toRect(tessaro::toPixels(tessaro::placeOf(box).twips)); }

std::vector<FaceShape> blockFaces()
{
    static const std::vector<FaceShape> faces = shapes(tessaro::blockFaceQuads());
    return faces;
}

std::vector<FaceShape> inspectorFaces()
{
    static const std::vector<FaceShape> faces = shapes(tessaro::inspectorFaceQuads());
    return faces;
}

} // namespace artgen
