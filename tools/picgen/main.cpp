// ostrik_picgen <output-folder>: paints every picture of the program and writes
// each as a PNG file named after the picture. Run at build time, with the
// offscreen platform, so the pictures need no desktop and come out the same on
// every run.

#include "pictures.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <cstdio>

namespace picgen {

std::vector<PictureJob> allPictures()
{
    std::vector<PictureJob> jobs{
        {QStringLiteral("FONDO.png"), {660, 800}, paintFondo},
        {QStringLiteral("FondoTAB01.png"), {620, 253}, paintNoteTable},
        {QStringLiteral("FondoTABComp.png"), {413, 294}, paintCompressor},
        {QStringLiteral("FondoReverb1.png"), {600, 298}, paintReverb},
        {QStringLiteral("Frecuencias.png"), {607, 308}, paintFrequencies},
        {QStringLiteral("Harmonics_.png"), {598, 309}, paintHarmonics},
        {QStringLiteral("CheckON.png"), {16, 17}, paintCheckOn},
        {QStringLiteral("CheckOFF.png"), {16, 17}, paintCheckOff},
        // The logo at normal, double and triple resolution, each drawn at its size.
        {QStringLiteral("Principal_60.png"), {75, 75}, paintLogo},
        {QStringLiteral("Principal_60@2x.png"), {150, 150}, paintLogo},
        {QStringLiteral("Principal_60@3x.png"), {225, 225}, paintLogo},
        {QStringLiteral("mouse.png"), {34, 28}, paintMouse},
        // The application icon of the desktop entry.
        {QStringLiteral("ostrik.png"), {256, 256}, paintLogo},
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

QImage render(const picgen::PictureJob &job)
{
    QImage image(job.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // 96 dpi, so that nothing depends on the screen the tool believes it has.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    job.paint(painter, job.size);
    painter.end();
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2)
        return fail(QStringLiteral("usage: ostrik_picgen <output-folder>"));

    const QString family = QStringLiteral("DejaVu Sans");
    if (!QFontDatabase::families().contains(family))
        return fail(QStringLiteral("the font family \"%1\" is not installed (fonts-dejavu-core)")
                        .arg(family));

    const QDir folder(args.at(1));
    if (!folder.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("cannot create the folder %1").arg(folder.path()));

    for (const picgen::PictureJob &job : picgen::allPictures()) {
        const QString path = folder.filePath(job.fileName);
        QImageWriter writer(path, "png");
        if (!writer.write(render(job)))
            return fail(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
    }
    return 0;
}
