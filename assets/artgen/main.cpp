// Draws every picture and synthesises both sounds of the game.
//   tessaro_artgen --game-dir DIR --resource-dir DIR [--icon-dir DIR]
//                  [--contact-sheet FILE.png] [--preview FILE.png]

#include "arrows.h"
#include "contact_sheet.h"
#include "game_pictures.h"
#include "icons.h"
#include "paper_texture.h"
#include "sounds.h"
#include "stored_bitmap.h"
#include "stored_images.h"

#include "view/picture_names.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

namespace {

// Writes under `name` in `dir`; BMP output is converted to RGB32 so no alpha is stored. A failed
// save throws runtime_error, which main reports.
void save(const QImage& image, const QDir& dir, const std::string& name, const char* format)
{
    const QString path = dir.filePath(QString::fromStdString(name));
    // Bitmaps for the game are plain 24-bit pictures.
    const QImage out = QByteArray(format) == "BMP" ? image.convertToFormat(QImage::Format_RGB32) : image;
    if (!out.save(path, format))
        throw std::runtime_error("cannot write " + path.toStdString());
}

// Truncate replaces any older file; a failed open, short write or failed flush throws.
void writeFile(const QDir& dir, const std::string& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(QString::fromStdString(name)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
}

// mkpath creates any missing parent folders and also succeeds when the folder already exists.
QDir ensureDir(const QString& path)
{
    if (!QDir().mkpath(path))
        throw std::runtime_error("cannot create " + path.toStdString());
    return QDir(path);
}

} // namespace

// Missing required folders end with code 2 before anything is written; any exception while writing
// ends with a message and code 1.
int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser args;
    args.setApplicationDescription(QStringLiteral("Draws the pictures and sounds of Tessaro."));
    args.addHelpOption();
    const QCommandLineOption gameDir(QStringLiteral("game-dir"), QStringLiteral("Where the game loads its bitmaps and sounds."), QStringLiteral("dir"));
    const QCommandLineOption resourceDir(QStringLiteral("resource-dir"), QStringLiteral("Where the stored images go."), QStringLiteral("dir"));
    const QCommandLineOption iconDir(QStringLiteral("icon-dir"), QStringLiteral("Where the desktop icons go."), QStringLiteral("dir"));
    const QCommandLineOption sheet(QStringLiteral("contact-sheet"), QStringLiteral("Writes every picture on one sheet."), QStringLiteral("file"));
    const QCommandLineOption preview(QStringLiteral("preview"), QStringLiteral("Writes the pictures assembled as the window shows them (and FILE@2x.png at twice the size)."), QStringLiteral("file"));
    args.addOptions({gameDir, resourceDir, iconDir, sheet, preview});
    args.process(app);
    if (!args.isSet(gameDir) || !args.isSet(resourceDir)) {
        std::fputs("tessaro_artgen: --game-dir and --resource-dir are required\n", stderr);
        return 2;
    }

    try {
        // The arrows' places are gathered first because the paper texture is made from them.
        std::vector<std::vector<QRect>> arrowPlaces;
        for (auto kind : {artgen::CurvedArrow::Up, artgen::CurvedArrow::Down, artgen::CurvedArrow::Left,
                          artgen::CurvedArrow::Right}) {
            const auto places = artgen::curvedArrowPlaces(kind);
            arrowPlaces.emplace_back(places.begin(), places.end());
        }
        const QDir game = ensureDir(args.value(gameDir));
        const QDir resources = ensureDir(args.value(resourceDir));
        // The same pictures with a mark on every face, under the same names.
        const QDir marks = ensureDir(game.filePath(QString::fromLatin1(tessaro::MarksFolder)));
        // Every picture twice from the same drawing: at the window's pixels, and at twice as
        // many each way for screens that show that many, named "NAME@2x.bmp".
        for (int scale : {1, 2}) {
            // The double-size pass names files through doubleSizeName, so both sizes share a
            // folder without clashing.
            auto named = [scale](const std::string& name) {
                return scale == 1 ? name : tessaro::doubleSizeName(name);
            };
            // A new paper for each scale, so every picture of a pass shares its pixel ratio.
            const QImage paper = artgen::makePaperTexture(arrowPlaces, scale);
            artgen::ArtSet art{artgen::makeBlockPictures(paper), artgen::makeInspectorPictures(paper),
                               artgen::makeStoredImages(paper), artgen::makeMarkedPictures(paper)};
            // Block and inspector pictures go to the game folder, marked twins to the marks folder
            // under the same names, and stored images through storedBitmap to the resource folder.
            for (const auto* list : {&art.block, &art.inspector})
                for (const artgen::NamedPicture& p : *list)
                    save(p.image, game, named(p.name), "BMP");
            for (const artgen::NamedPicture& p : art.marked)
                save(p.image, marks, named(p.name), "BMP");
            for (const artgen::NamedPicture& p : art.stored)
                writeFile(resources, named(p.name), artgen::storedBitmap(p.image));

            // The contact sheet is written only in the first pass; the preview in both, the second
            // under the double-size name.
            if (scale == 1 && args.isSet(sheet) && !artgen::writeContactSheet(args.value(sheet), art))
                throw std::runtime_error("cannot write the contact sheet");
            if (args.isSet(preview)
                && !artgen::writeAssembledPreview(QString::fromStdString(named(args.value(preview).toStdString())), art))
                throw std::runtime_error("cannot write the preview");
        }
        // The sounds do not depend on scale, so they are written once, after both passes.
        artgen::writeWave(game.filePath(QStringLiteral("Seetch.wav")).toStdString(), artgen::makeSwish());
        artgen::writeWave(game.filePath(QStringLiteral("shufll.wav")).toStdString(), artgen::makeRattle());

        // Icons are written only when a folder is given, at five sizes and scale 1; PNG keeps
        // their transparency.
        if (args.isSet(iconDir)) {
            const QDir icons = ensureDir(args.value(iconDir));
            for (int size : {32, 48, 64, 128, 256})
                save(artgen::paintIcon(size), icons, "tessaro-" + std::to_string(size) + ".png", "PNG");
        }
    } catch (const std::exception& e) {
        // Any failure, from a missing picture name to an unwritable file, ends here.
        std::fprintf(stderr, "tessaro_artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
