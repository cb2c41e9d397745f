// ostrik_picgen <output-folder> <icon-folder> [<boxes-file>]: paints every picture of
// the program and writes each as a PNG file named after the picture, the application
// icon at every size of the desktop's icon theme, and, when asked, where each picture
// put its texts and frames. Run at build time, with the offscreen platform, so the
// pictures need no desktop and come out the same on every run.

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
#include <array>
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
    };
    for (PictureJob &job : familyButtonJobs())
        jobs.push_back(std::move(job));
    return jobs;
}

std::vector<PictureJob> iconJobs()
{
    std::vector<PictureJob> jobs;
    for (int size : kIconSizes)
        jobs.push_back({QStringLiteral("%1x%1").arg(size), {size, size}, paintLogo, 2});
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

// One line per painted box: picture, scale, "text", "frame" or "mark", left, top, right
// and bottom in the picture's coordinates, the text, and the colour it was painted in
// (#RRGGBB; empty for a frame).
QString boxLines(const QString &picture, int scale, const std::vector<picgen::PaintedBox> &boxes)
{
    static constexpr std::array<const char *, 3> kKinds{"text", "frame", "mark"};
    QString lines;
    for (const picgen::PaintedBox &b : boxes)
        lines += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\t%9\n")
                     .arg(picture)
                     .arg(scale)
                     .arg(QLatin1String(kKinds[std::size_t(b.kind)]))
                     .arg(b.box.left())
                     .arg(b.box.top())
                     .arg(b.box.right())
                     .arg(b.box.bottom())
                     .arg(b.text, b.colour.isValid() ? b.colour.name() : QString());
    return lines;
}

// Writes the image as a PNG file; OSTRIK_PICGEN_REPORT=1 tells how each file was stored.
bool write(const QImage &image, const QString &path, const QString &name)
{
    picgen::PngReport report{};
    QString error;
    if (!picgen::writeCompactPng(image, path, &report, &error)) {
        fail(QStringLiteral("cannot write %1: %2").arg(path, error));
        return false;
    }
    static const bool tell = qEnvironmentVariableIntValue("OSTRIK_PICGEN_REPORT") != 0;
    if (tell)
        std::printf("%-22s %-18s %6d colours, largest change %d\n", qPrintable(name), report.form,
                    report.colours, report.maxError);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3 && args.size() != 4)
        return fail(
            QStringLiteral("usage: ostrik_picgen <output-folder> <icon-folder> [<boxes-file>]"));

    const QString family = QStringLiteral("DejaVu Sans");
    if (!QFontDatabase::families().contains(family))
        return fail(QStringLiteral("the font family \"%1\" is not installed (fonts-dejavu-core)")
                        .arg(family));

    const QDir folder(args.at(1));
    if (!folder.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("cannot create the folder %1").arg(folder.path()));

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
            std::vector<picgen::PaintedBox> painted;
            picgen::noteBoxesInto(&painted);
            const QImage image = render(job, scale);
            picgen::noteBoxesInto(nullptr);
            boxes += boxLines(job.name, scale, painted);
            if (!write(image, folder.filePath(name + QStringLiteral(".png")), name))
                return 1;
        }
    }

    // The icon theme's folders: 16x16/apps/ostrik.png, and 16x16@2/apps/ostrik.png at
    // double resolution.
    const QDir icons(args.at(2));
    for (const picgen::PictureJob &job : picgen::iconJobs()) {
        for (int scale = 1; scale <= job.scales; ++scale) {
            const QString theme
                = job.name + (scale == 1 ? QString() : QStringLiteral("@%1").arg(scale));
            if (!icons.mkpath(theme + QStringLiteral("/apps")))
                return fail(
                    QStringLiteral("cannot create the folder %1").arg(icons.filePath(theme)));
            if (!write(render(job, scale),
                       icons.filePath(theme + QStringLiteral("/apps/ostrik.png")), theme))
                return 1;
        }
    }

    if (args.size() == 4) {
        QSaveFile file(args.at(3));
        if (!file.open(QIODevice::WriteOnly) || file.write(boxes.toUtf8()) < 0 || !file.commit())
            return fail(QStringLiteral("cannot write %1").arg(args.at(3)));
    }
    return 0;
}
