// imagegen: draws every image of the resource set from the image table, at
// each of its scales, and the application icons, and writes the .qrc that
// compiles the resource set in.

#include "ContactSheet.h"
#include "GifWriter.h"
#include "ImagePainter.h"
#include "ImageTable.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

using namespace imagegen;

namespace {

constexpr int kFrameDelay = 6; // hundredths of a second

// Lists the table's files without checking that they exist on disk. The names are relative to the
// .qrc, so it has to sit in the same folder the images are written to.
bool writeQrc(const QString& dir)
{
    QFile file(QDir(dir).filePath(QStringLiteral("resources.qrc")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const ImageEntry& entry : ImageTable::entries()) {
        if (!entry.inResourceSet())
            continue;
        for (int scale : entry.scales()) {
            const QString name = entry.fileName(scale);
            // With the "/" prefix this alias makes the image available at run time as
            // ":/Resources/" plus its file name.
            out << "    <file alias=\"Resources/" << name << "\">" << name << "</file>\n";
        }
    }
    out << "</qresource>\n</RCC>\n";
    return out.status() == QTextStream::Ok;
}

// Writes one entry at one scale. On false, `error` holds the text main prints, set either here or
// by GifWriter.
bool writeImage(const ImageEntry& entry, int scale, const QString& dir, QString* error)
{
    const QString path = QDir(dir).filePath(entry.fileName(scale));
    // The folder is taken from the full path, so a file name that contains a subfolder works too.
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(QFileInfo(path).path())) {
        *error = QStringLiteral("cannot create the folder of ") + path;
        return false;
    }
    if (entry.isAnimation())
        return GifWriter::write(
            ImagePainter::frames(entry, scale), kFrameDelay, entry.playOnce, path, error);
    // Quality 0 asks Qt for the strongest PNG compression; the format is lossless, so the pixels
    // don't suffer.
    if (!ImagePainter::render(entry, scale).save(path, "PNG", 0)) {
        *error = QStringLiteral("cannot write ") + path;
        return false;
    }
    return true;
}

} // namespace

// Exits with 0 on success, 1 when some output can't be written and 2 for an unknown image name.
int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the images of the resource set."));
    parser.addHelpOption();
    QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Output folder."),
        QStringLiteral("dir"), QStringLiteral(IMAGEGEN_OUT_DIR));
    QCommandLineOption onlyOption(QStringLiteral("only"),
        QStringLiteral("Draw only this file (repeatable)."), QStringLiteral("name"));
    QCommandLineOption sheetOption(QStringLiteral("sheet"),
        QStringLiteral("Also write a contact sheet of the images."), QStringLiteral("file"));
    QCommandLineOption listOption(QStringLiteral("list"), QStringLiteral("List the file names."));
    parser.addOptions({ outOption, onlyOption, sheetOption, listOption });
    parser.process(app);

    QTextStream err(stderr);
    if (parser.isSet(listOption)) {
        QTextStream out(stdout);
        for (const ImageEntry& entry : ImageTable::entries()) {
            for (int scale : entry.scales()) {
                const QSize size = entry.size(scale);
                out << entry.fileName(scale) << ' ' << size.width() << 'x' << size.height() << '\n';
            }
        }
        return 0;
    }

    // Holds pointers into the image table, so the entries must stay where they are until the
    // contact sheet is done.
    std::vector<const ImageEntry*> selected;
    const QStringList only = parser.values(onlyOption);
    for (const ImageEntry& entry : ImageTable::entries()) {
        // Compares the name without a scale, so choosing an image draws it at each of its scales.
        if (only.isEmpty() || only.contains(entry.fileName()))
            selected.push_back(&entry);
    }
    // Checked before the output folder is created, so a mistyped name leaves the disk untouched.
    for (const QString& name : only) {
        if (!ImageTable::find(name)) {
            err << "imagegen: no image named " << name << '\n';
            return 2;
        }
    }

    const QString outDir = parser.value(outOption);
    if (!QDir().mkpath(outDir)) {
        err << "imagegen: cannot create " << outDir << '\n';
        return 1;
    }
    // Stops at the first failure; images written before it stay in the folder.
    for (const ImageEntry* entry : selected) {
        for (int scale : entry->scales()) {
            QString error;
            if (!writeImage(*entry, scale, outDir, &error)) {
                err << "imagegen: " << entry->fileName(scale) << ": " << error << '\n';
                return 1;
            }
        }
    }
    // Skipped for a partial run, which leaves an existing resources.qrc as it is.
    if (only.isEmpty() && !writeQrc(outDir)) {
        err << "imagegen: cannot write resources.qrc\n";
        return 1;
    }
    if (parser.isSet(sheetOption)) {
        const QString sheet = parser.value(sheetOption);
        // Shows just the selected images. The path is used as given, relative to the working
        // folder and not to the output folder.
        if (!ContactSheet::render(selected).save(sheet, "PNG")) {
            err << "imagegen: cannot write " << sheet << '\n';
            return 1;
        }
    }
    return 0;
}
