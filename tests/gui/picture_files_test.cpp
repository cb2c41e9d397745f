// Picture files that are not what the program ships: a palette too short for its
// pixels, a picture larger than it is laid out, a FIFO or a folder in place of a
// file. Each is made here, at run time. Run also under the address sanitizer, where
// a read past the palette fails the test at once.

#include "platform/pictures.h"
#include "platform/png_reader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <png.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace ostrik;

using IndexAt = std::function<png_byte(int x, int y)>;

void onWriteError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

// Writes the rows with libpng; a jump back here on error leaves nothing behind.
bool writeRows(png_structp png, png_infop info, std::FILE *file, QSize size,
               const std::vector<png_color> &colours, const std::vector<png_byte> &alphas,
               png_bytepp rows)
{
    if (setjmp(png_jmpbuf(png)) != 0)
        return false;
    png_init_io(png, file);
    // The point of these files: pixels whose index lies past the palette.
    png_set_check_for_invalid_index(png, 0);
    png_set_IHDR(png, info, png_uint_32(size.width()), png_uint_32(size.height()), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, colours.data(), int(colours.size()));
    if (!alphas.empty())
        png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

// An 8-bit palette PNG with `palette` as its colours (an alpha below 255 goes into
// the transparency chunk) and `index(x, y)` at each pixel, which may be any byte.
void writePalettePng(const QString &path, QSize size, const std::vector<QRgb> &palette,
                     const IndexAt &index)
{
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;
    for (QRgb c : palette) {
        colours.push_back({png_byte(qRed(c)), png_byte(qGreen(c)), png_byte(qBlue(c))});
        alphas.push_back(png_byte(qAlpha(c)));
    }
    if (std::ranges::all_of(alphas, [](png_byte a) { return a == 255; }))
        alphas.clear();
    std::vector<png_byte> pixels(std::size_t(size.width()) * std::size_t(size.height()));
    std::vector<png_bytep> rows(std::size_t(size.height()));
    for (int y = 0; y < size.height(); ++y) {
        rows[std::size_t(y)] = pixels.data() + std::size_t(y) * std::size_t(size.width());
        for (int x = 0; x < size.width(); ++x)
            rows[std::size_t(y)][x] = index(x, y);
    }
    std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    ASSERT_NE(file, nullptr) << qPrintable(path);
    png_structp png
        = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onWriteError, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool written
        = png && info && writeRows(png, info, file, size, colours, alphas, rows.data());
    png_destroy_write_struct(&png, &info);
    EXPECT_EQ(std::fclose(file), 0);
    ASSERT_TRUE(written) << qPrintable(path);
}

// A picture of two colours at `size`: red at index 0, green at index 1.
void writeTwoColourPng(const QString &path, QSize size)
{
    writePalettePng(path, size, {qRgb(255, 0, 0), qRgb(0, 255, 0)},
                    [](int x, int y) { return png_byte((x + y) % 2); });
}

// A picture read with the bounds the program sets for `id`, as the program would
// hold it, with no variants.
std::unique_ptr<Picture> readAs(PictureId id, const QString &path)
{
    QImage normal = readPng(path, laidOutSize(id));
    if (normal.isNull())
        return nullptr;
    return std::make_unique<Picture>(std::array{path, QString(), QString()}, laidOutSize(id),
                                     std::move(normal));
}

// The backdrop replaced by a palette of two colours whose pixels use every index 0 to
// 255 (one column each): the colours the palette has show, every index past it shows
// opaque black, whether the picture is expanded band by band or handed to Qt whole.
TEST(PictureFiles, AnIndexPastThePaletteIsOpaqueBlack)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QRgb white = qRgb(255, 255, 255);
    struct Case
    {
        const char *what;
        QRgb second; // the colour at index 1
        QRgb secondOnWhite;
    };
    for (const Case &c : {Case{"opaque palette", qRgb(0, 255, 0), qRgb(0, 255, 0)},
                          Case{"palette with a clear colour", qRgba(0, 0, 0, 0), white}}) {
        const QString path = folder.filePath(QStringLiteral("FONDO.png"));
        writePalettePng(path, laidOutSize(PictureId::FONDO), {qRgb(255, 0, 0), c.second},
                        [](int x, int) { return png_byte(x % 256); });
        const std::unique_ptr<Picture> backdrop = readAs(PictureId::FONDO, path);
        ASSERT_NE(backdrop, nullptr) << c.what;
        for (const bool wholeByQt : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (wholeByQt ? ", drawn by Qt" : ", drawn in bands"));
            QImage shot(backdrop->size(), QImage::Format_ARGB32_Premultiplied);
            shot.fill(white);
            {
                QPainter painter(&shot);
                // A transform other than none leaves the drawing to Qt.
                if (wholeByQt)
                    painter.translate(1, 0);
                const QPoint at = wholeByQt ? QPoint(-1, 0) : QPoint(0, 0);
                backdrop->draw(painter, at, shot.rect().translated(-at));
            }
            for (const int y : {0, 399, 799})
                for (int x = 0; x < 512; ++x) {
                    const QRgb expected = x % 256 == 0   ? qRgb(255, 0, 0)
                                          : x % 256 == 1 ? c.secondOnWhite
                                                         : qRgb(0, 0, 0);
                    ASSERT_EQ(shot.pixel(x, y), expected) << "at " << x << "," << y;
                }
        }
    }
}

// On a screen scaled by one and a half a picture is drawn from its double-resolution
// file scaled down, each pixel the average of those it covers: a stroke one pixel wide
// in the file shows, wherever it stands. (Taking the nearest pixel of the file would
// drop every fourth column, and all the strokes of a picture whose strokes stand
// four columns apart in the dropped ones.)
TEST(PictureFiles, AtOneAndAHalfEveryStrokeOfTheDoubleFileShows)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    constexpr QSize size(20, 10);
    constexpr int strokes = 10; // one in every four columns of the double file
    const QString normal = folder.filePath(QStringLiteral("strokes.png"));
    writePalettePng(normal, size, {qRgb(255, 255, 255)}, [](int, int) { return png_byte(0); });
    for (int first = 0; first < 4; ++first) {
        SCOPED_TRACE(QStringLiteral("strokes from column %1").arg(first).toStdString());
        const QString twice = folder.filePath(QStringLiteral("strokes%1@2x.png").arg(first));
        writePalettePng(twice, size * 2, {qRgb(255, 255, 255), qRgb(0, 0, 0)},
                        [first](int x, int) { return png_byte(x % 4 == first ? 1 : 0); });
        const Picture picture({normal, twice, QString()}, size, readPng(normal, size));
        QImage shot(size * 3 / 2, QImage::Format_RGB32);
        shot.fill(Qt::red);
        shot.setDevicePixelRatio(1.5);
        {
            QPainter painter(&shot);
            picture.draw(painter, QPoint(0, 0), QRect(QPoint(0, 0), size));
        }
        // Along a row: the runs of dark pixels, and nothing left unpainted.
        int runs = 0;
        bool inRun = false;
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb pixel = shot.pixel(x, shot.height() / 2);
            ASSERT_EQ(qRed(pixel), qBlue(pixel)) << "unpainted at " << x;
            const bool dark = qGray(pixel) < 180;
            runs += dark && !inRun;
            inRun = dark;
        }
        EXPECT_EQ(runs, strokes);
    }
}

// The getter and its double- and triple-resolution files take a file at most the
// size the picture is laid out at, times the file's scale; a larger one counts as
// missing (a larger variant: the picture is drawn from the next smaller file).
TEST(PictureFiles, AFileLargerThanItsPictureIsLaidOutCountsAsMissing)
{
    const QString shipped = pictureFolder();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    setPictureFolder(folder.path());
    const PictureId id = PictureId::FondoTAB01; // no other test of this program loads it
    const QSize laidOut = laidOutSize(id);
    const QString file = fileNames(id)[0];
    for (const QSize larger : {laidOut + QSize(1, 0), laidOut + QSize(0, 1), laidOut * 2}) {
        SCOPED_TRACE(
            QStringLiteral("%1 x %2").arg(larger.width()).arg(larger.height()).toStdString());
        writeTwoColourPng(file, larger);
        const int before = pictureLoadCount(id);
        EXPECT_EQ(picture(id), nullptr);
        decodeAhead(std::array{id});
        EXPECT_EQ(picture(id), nullptr);
        EXPECT_EQ(pictureLoadCount(id), before + 2);
    }
    writeTwoColourPng(file, laidOut);
    const Picture *loaded = picture(id);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->size(), laidOut);
    setPictureFolder(shipped);

    // The variants, on pictures made afresh so that each reads its files anew.
    const QString normal = folder.filePath(QStringLiteral("logo.png"));
    const QSize logo = laidOutSize(PictureId::Principal_60);
    writeTwoColourPng(normal, logo);
    for (const int scale : {2, 3}) {
        for (const int extra : {0, 1}) {
            SCOPED_TRACE(
                QStringLiteral("@%1x, %2 pixel(s) over").arg(scale).arg(extra).toStdString());
            std::array<QString, 3> files{normal, folder.filePath(QStringLiteral("none@2x.png")),
                                         folder.filePath(QStringLiteral("none@3x.png"))};
            files[std::size_t(scale - 1)]
                = folder.filePath(QStringLiteral("logo@%1x.png").arg(scale));
            writeTwoColourPng(files[std::size_t(scale - 1)], logo * scale + QSize(extra, 0));
            const Picture fresh(files, logo, readPng(normal, logo));
            EXPECT_EQ(fresh.forRatio(scale).devicePixelRatio(), qreal(extra == 0 ? scale : 1));
        }
    }
}

// A FIFO, a folder or a device in place of a picture counts as missing, at once: a FIFO
// with no writer would otherwise hold the reader for good, and one that a writer fills
// would pass a picture through what is no file of the program's.
TEST(PictureFiles, OnlyARegularFileIsRead)
{
    const QString shipped = pictureFolder();
    QFile good(shipped + "/CheckON.png");
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();
    ASSERT_LT(bytes.size(), 4096); // fits a pipe's buffer
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    setPictureFolder(folder.path());
    const PictureId id = PictureId::CheckON; // no other test of this program loads it
    const QString file = fileNames(id)[0];
    const QByteArray name = QFile::encodeName(file);

    enum class Kind { FifoWithoutWriter, FifoWithAPicture, Folder, Device };
    for (const Kind kind :
         {Kind::FifoWithAPicture, Kind::Folder, Kind::Device, Kind::FifoWithoutWriter}) {
        SCOPED_TRACE(int(kind));
        int writer = -1;
        switch (kind) {
        case Kind::FifoWithoutWriter:
        case Kind::FifoWithAPicture:
            ASSERT_EQ(::mkfifo(name.constData(), 0600), 0);
            break;
        case Kind::Folder:
            ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("CheckON.png")));
            break;
        case Kind::Device:
            ASSERT_EQ(::symlink("/dev/zero", name.constData()), 0);
            break;
        }
        if (kind == Kind::FifoWithAPicture) {
            // Opening both ends at once blocks no one; the picture then waits in the pipe.
            writer = ::open(name.constData(), O_RDWR | O_CLOEXEC);
            ASSERT_GE(writer, 0);
            ASSERT_EQ(::write(writer, bytes.constData(), std::size_t(bytes.size())), bytes.size());
        }
        const int before = pictureLoadCount(id);
        EXPECT_TRUE(readPng(file, laidOutSize(id)).isNull());
        EXPECT_EQ(picture(id), nullptr);
        decodeAhead(std::array{id});
        EXPECT_EQ(picture(id), nullptr);
        EXPECT_EQ(pictureLoadCount(id), before + 2);
        if (writer >= 0)
            ::close(writer);
        ASSERT_TRUE(kind == Kind::Folder ? QDir(file).removeRecursively() : QFile::remove(file));
    }
    ASSERT_TRUE(QFile::copy(shipped + "/CheckON.png", file));
    EXPECT_NE(picture(id), nullptr);
    setPictureFolder(shipped);
}

} // namespace
