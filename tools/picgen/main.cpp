// ostrik_picgen <output-folder> [<boxes-file>]: paints every picture of the program
// and writes each as a PNG file named after the picture, and, when asked, where each
// picture put its texts and frames. Run at build time, with the
// offscreen platform, so the pictures need no desktop and come out the same on
// every run.

#include "pictures.h"
#include "png_writer.h"
#include "style.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace picgen {

std::vector<PictureJob> allPictures()
{
    using ostrik::PictureId;
    std::vector<PictureJob> jobs{
        jobFor(PictureId::FONDO, paintFondo),
        jobFor(PictureId::FondoTAB01, paintNoteTable),
        jobFor(PictureId::FondoTABComp, paintCompressor),
        jobFor(PictureId::FondoReverb1, paintReverb),
        jobFor(PictureId::Frecuencias, paintFrequencies),
        jobFor(PictureId::Harmonics_, paintHarmonics),
        jobFor(PictureId::CheckON, paintCheckOn),
        jobFor(PictureId::CheckOFF, paintCheckOff),
        jobFor(PictureId::Principal_60, paintLogo),
        jobFor(PictureId::mouse, paintMouse),
        // The application icon of the desktop entry, at one size.
        {QStringLiteral("ostrik"), {256, 256}, paintLogo, 1},
    };
    for (PictureJob &job : familyButtonJobs())
        jobs.push_back(std::move(job));
    return jobs;
}

} // namespace picgen

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "ostrik_picgen: %s\n", qPrintable(message));
    return 1;
}

// The picture at `scale` times its size in pixels, drawn in its own coordinates.
QImage render(const picgen::PictureJob &job, int scale)
{
    QImage image(job.size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // 96 dpi per logical pixel, so that nothing depends on the screen the tool
    // believes it has.
    image.setDotsPerMeterX(3780 * scale);
    image.setDotsPerMeterY(3780 * scale);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    job.paint(painter, job.size);
    painter.end();
    return image;
}

// One line per painted box: picture, scale, "text" or "frame", left, top, right and
// bottom in the picture's coordinates, and the text.
QString boxLines(const QString &picture, int scale, const std::vector<picgen::PaintedBox> &boxes)
{
    QString lines;
    for (const picgen::PaintedBox &b : boxes)
        lines += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\n")
                     .arg(picture)
                     .arg(scale)
                     .arg(b.kind == picgen::PaintedBox::Text ? "text" : "frame")
                     .arg(b.box.left())
                     .arg(b.box.top())
                     .arg(b.box.right())
                     .arg(b.box.bottom())
                     .arg(b.text);
    return lines;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2 && args.size() != 3)
        return fail(QStringLiteral("usage: ostrik_picgen <output-folder> [<boxes-file>]"));

    const QString family = QStringLiteral("DejaVu Sans");
    if (!QFontDatabase::families().contains(family))
        return fail(QStringLiteral("the font family \"%1\" is not installed (fonts-dejavu-core)")
                        .arg(family));

    const QDir folder(args.at(1));
    if (!folder.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("cannot create the folder %1").arg(folder.path()));

    // OSTRIK_PICGEN_REPORT=1 tells how each file was stored.
    const bool tell = qEnvironmentVariableIntValue("OSTRIK_PICGEN_REPORT") != 0;
    const std::vector<picgen::PictureJob> jobs = picgen::allPictures();
    // The build expects a file for every picture the program reads.
    for (std::string_view picture : ostrik::kPictureNames) {
        const QString name = QString::fromLatin1(picture);
        if (std::ranges::none_of(jobs,
                                 [&](const picgen::PictureJob &job) { return job.name == name; }))
            return fail(QStringLiteral("nothing paints the picture %1").arg(name));
    }
    QString boxes;
    for (const picgen::PictureJob &job : jobs) {
        for (int scale = 1; scale <= job.scales; ++scale) {
            const QString name
                = job.name + (scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale));
            const QString path = folder.filePath(name + QStringLiteral(".png"));
            std::vector<picgen::PaintedBox> painted;
            picgen::noteBoxesInto(&painted);
            const QImage image = render(job, scale);
            picgen::noteBoxesInto(nullptr);
            boxes += boxLines(job.name, scale, painted);
            picgen::PngReport report{};
            QString error;
            if (!picgen::writeCompactPng(image, path, &report, &error))
                return fail(QStringLiteral("cannot write %1: %2").arg(path, error));
            if (tell)
                std::printf("%-22s %-18s %6d colours, largest change %d\n", qPrintable(name),
                            report.form, report.colours, report.maxError);
        }
    }
    if (args.size() == 3) {
        QSaveFile file(args.at(2));
        if (!file.open(QIODevice::WriteOnly) || file.write(boxes.toUtf8()) < 0 || !file.commit())
            return fail(QStringLiteral("cannot write %1").arg(args.at(2)));
    }
    return 0;
}
