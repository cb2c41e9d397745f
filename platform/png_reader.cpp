#include "platform/png_reader.h"

#include <png.h>

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace ostrik {

namespace {

void onError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

struct Header
{
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    bool alpha = false;
    bool indexed = false; // rows of palette indexes
    QList<QRgb> palette;
};

// libpng reports an error by jumping back into the function that set the jump, so
// each of the two steps below owns nothing that a jump could leave behind.

// Most of the program's pictures have a palette. They are kept as they are stored,
// one index a pixel: a quarter of the memory of 32-bit pixels. Picture::draw expands
// only the rows it paints, through the palette.
bool readPalette(png_structp png, png_infop info, Header *header)
{
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colours, &count);
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_get_tRNS(png, info, &alphas, &alphaCount, nullptr);
    header->width = png_get_image_width(png, info);
    header->height = png_get_image_height(png, info);
    header->indexed = true;
    header->alpha = alphaCount > 0;
    // A pixel may hold any index: those past the file's palette read as opaque black,
    // as libpng's own expansion has them.
    for (int i = 0; i < 256; ++i) {
        const int a = i < alphaCount ? alphas[i] : 255;
        header->palette.push_back(i < count
                                      ? qRgba(colours[i].red, colours[i].green, colours[i].blue, a)
                                      : qRgb(0, 0, 0));
    }
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == std::size_t(header->width);
}

// Reads the header and asks libpng for 8-bit BGRA rows (the memory order of Qt's
// 32-bit formats), with a filler byte where the picture has no alpha.
bool readHeader(png_structp png, png_infop info, std::FILE *file, QSize largest, Header *header)
{
    if (setjmp(png_jmpbuf(png)) != 0)
        return false;
    png_init_io(png, file);
    // libpng refuses a larger picture as it reads the image header, before anything
    // the size would make it allocate.
    png_set_user_limits(png, png_uint_32(largest.width()), png_uint_32(largest.height()));
    // The pictures ship with the program; the checksum of their compressed data
    // guards against nothing that the decoder would not notice anyway.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    const int colourType = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    if (colourType == PNG_COLOR_TYPE_PALETTE && depth == 8
        && png_get_interlace_type(png, info) == PNG_INTERLACE_NONE)
        return readPalette(png, info, header);
    bool alpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0;
    if (colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_tRNS_to_alpha(png);
        alpha = true;
    }
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    if (depth < 8)
        png_set_expand(png);
    if (depth == 16)
        png_set_strip_16(png);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        png_set_interlace_handling(png);
    png_set_bgr(png);
    if (!alpha)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    header->width = png_get_image_width(png, info);
    header->height = png_get_image_height(png, info);
    header->alpha = alpha;
    return png_get_rowbytes(png, info) == std::size_t(header->width) * 4;
}

bool readRows(png_structp png, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(png)) != 0)
        return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

// The file at `path` opened for reading, if it is a regular file. A FIFO, a device
// or a folder is no picture: opening without blocking and asking the opened file
// what it is keeps a FIFO from holding the caller until a writer comes, and leaves
// no moment for the name to be swapped between the check and the read.
std::FILE *openRegularFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat status = {};
    // O_NONBLOCK changes nothing for a regular file's reads.
    std::FILE *file
        = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) ? ::fdopen(fd, "rb") : nullptr;
    if (!file)
        ::close(fd);
    return file;
}

} // namespace

QImage readPng(const QString &path, QSize largest)
{
    if (largest.isEmpty())
        return {};
    std::FILE *file = openRegularFile(path);
    if (!file)
        return {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    QImage image;
    Header header;
    if (png && info && readHeader(png, info, file, largest, &header)) {
        const QImage::Format format = header.indexed ? QImage::Format_Indexed8
                                      : header.alpha ? QImage::Format_ARGB32
                                                     : QImage::Format_RGB32;
        image = QImage(int(header.width), int(header.height), format);
        if (header.indexed)
            image.setColorTable(header.palette);
        std::vector<png_bytep> rows(header.height);
        for (png_uint_32 y = 0; y < header.height && !image.isNull(); ++y)
            rows[y] = image.scanLine(int(y));
        if (image.isNull() || !readRows(png, rows.data()))
            image = QImage();
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    if (image.format() == QImage::Format_ARGB32)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

} // namespace ostrik
