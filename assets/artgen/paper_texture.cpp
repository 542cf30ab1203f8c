#include "paper_texture.h"

#include "rng.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {

namespace {

constexpr std::uint64_t Seed = 0x7e55a60;

double smooth(double t) { return t * t * (3.0 - 2.0 * t); }

// Value noise on a lattice that wraps every `cellsX` by `cellsY` cells, so it tiles.
double periodicNoise(double x, double y, int cellsX, int cellsY, std::uint64_t seed)
{
    const double cw = double(PaperWidth) / cellsX, ch = double(PaperHeight) / cellsY;
    const double gx = x / cw, gy = y / ch;
    const int x0 = int(std::floor(gx)), y0 = int(std::floor(gy));
    const double fx = smooth(gx - x0), fy = smooth(gy - y0);
    auto at = [&](int i, int j) {
        return latticeValue(((i % cellsX) + cellsX) % cellsX, ((j % cellsY) + cellsY) % cellsY, seed);
    };
    const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
    const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
    return (top + (bottom - top) * fy) * 2.0 - 1.0;
}

// Soft clouds of slightly denser and thinner paper, plus a fine grain, for each of the
// texture's pixels at `scale` of them to a window pixel.
std::vector<float> mottling(int scale)
{
    struct Octave { int cellsX, cellsY; double amplitude; };
    // Cells divide the texture evenly: 90, 45, 15 and 5 pixels.
    const Octave octaves[] = {{8, 6, 1.0}, {16, 12, 0.55}, {48, 36, 0.3}, {144, 108, 0.18}};
    const int width = PaperWidth * scale, height = PaperHeight * scale;
    std::vector<float> v(std::size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The clouds are one drawing in window pixels, sampled at each pixel's centre; the
            // grain is as fine as the pixels.
            const double wx = (x + 0.5) / scale - 0.5, wy = (y + 0.5) / scale - 0.5;
            double sum = 0;
            std::uint64_t s = Seed;
            for (const Octave& o : octaves)
                sum += o.amplitude * periodicNoise(wx, wy, o.cellsX, o.cellsY, ++s);
            const double grain = latticeValue(x, y, Seed + 99 * std::uint64_t(scale)) * 2.0 - 1.0;
            v[std::size_t(y) * width + x] = float(sum * 4.2 + grain * 1.6);
        }
    return v;
}

// Short, gently bent fibres, drawn nine times so that those crossing an edge wrap around; in
// window pixels, whatever the image's pixel ratio.
void drawFibres(QImage& image)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(Seed + 7);
    for (int i = 0; i < 1500; ++i) {
        const QPointF start(rng.uniform(0, PaperWidth), rng.uniform(0, PaperHeight));
        const double angle = rng.uniform(0, 2 * M_PI);
        const double length = rng.uniform(5, 28);
        const double bend = rng.signedUnit() * length * 0.35;
        const QPointF dir(std::cos(angle), std::sin(angle));
        const QPointF normal(-dir.y(), dir.x());
        QPainterPath path(start);
        path.quadTo(start + dir * (length / 2) + normal * bend, start + dir * length);
        const bool light = rng.uniform() < 0.6;
        const QColor color = light ? QColor(255, 255, 255, int(rng.uniform(25, 60)))
                                   : QColor(70, 110, 160, int(rng.uniform(10, 26)));
        p.setPen(QPen(color, rng.uniform(0.5, 1.1), Qt::SolidLine, Qt::RoundCap));
        for (int dx : {-PaperWidth, 0, PaperWidth})
            for (int dy : {-PaperHeight, 0, PaperHeight})
                p.drawPath(path.translated(dx, dy));
    }
}

// Copies the paper under the first place to each other place, blending it into the paper
// around over a few window pixels so that no edge shows. Places are in window pixels.
void repeatUnder(QImage& image, const std::vector<QRect>& places)
{
    const QImage original = image.copy();
    const int scale = int(image.devicePixelRatio());
    const int margin = 10 * scale;
    const int w = image.width(), h = image.height();
    auto wrap = [](int v, int n) { return ((v % n) + n) % n; };
    for (std::size_t i = 1; i < places.size(); ++i) {
        const QRect to(places[i].topLeft() * scale, places[i].size() * scale);
        const QPoint shift = (places[0].topLeft() - places[i].topLeft()) * scale;
        for (int y = to.top() - margin; y <= to.bottom() + margin; ++y)
            for (int x = to.left() - margin; x <= to.right() + margin; ++x) {
                const int dx = std::max({to.left() - x, x - to.right(), 0});
                const int dy = std::max({to.top() - y, y - to.bottom(), 0});
                const double weight = smooth(std::clamp(1.0 - std::hypot(dx, dy) / margin, 0.0, 1.0));
                if (weight <= 0)
                    continue;
                const QColor a = original.pixelColor(wrap(x, w), wrap(y, h));
                const QColor b = original.pixelColor(wrap(x + shift.x(), w), wrap(y + shift.y(), h));
                auto mix = [weight](int p, int q) { return int(std::lround(p + (q - p) * weight)); };
                image.setPixelColor(wrap(x, w), wrap(y, h),
                                    QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue())));
            }
    }
}

} // namespace

QImage makePaperTexture(const std::vector<std::vector<QRect>>& samePaper, int scale)
{
    const int width = PaperWidth * scale, height = PaperHeight * scale;
    QImage image(width, height, QImage::Format_RGB32);
    const std::vector<float> m = mottling(scale);
    const double base[3] = {198, 222, 243};
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double d = m[std::size_t(y) * width + x];
            auto ch = [d](double b, double weight) { return std::clamp(int(std::lround(b + d * weight)), 0, 255); };
            line[x] = qRgb(ch(base[0], 1.0), ch(base[1], 0.9), ch(base[2], 0.6));
        }
    }
    image.setDevicePixelRatio(scale);
    drawFibres(image);
    for (const std::vector<QRect>& places : samePaper)
        repeatUnder(image, places);
    return image;
}

QImage paperAt(const QImage& paper, const QRect& r)
{
    const int scale = int(paper.devicePixelRatio());
    const QRect pixels(r.topLeft() * scale, r.size() * scale);
    QImage out(pixels.size(), QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const int sy = ((pixels.y() + y) % paper.height() + paper.height()) % paper.height();
        const auto* src = reinterpret_cast<const QRgb*>(paper.constScanLine(sy));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            dst[x] = src[((pixels.x() + x) % paper.width() + paper.width()) % paper.width()];
    }
    out.setDevicePixelRatio(scale);
    return out;
}

} // namespace artgen
