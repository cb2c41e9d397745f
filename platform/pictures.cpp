#include "platform/pictures.h"

#include "platform/png_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPaintDevice>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <memory>

namespace ostrik {

std::array<QString, 3> fileNames(PictureId id)
{
    const QDir folder(pictureFolder());
    const QString name = QString::fromLatin1(kPictureNames[std::size_t(id)]);
    return {folder.filePath(name + ".png"), folder.filePath(name + "@2x.png"),
            folder.filePath(name + "@3x.png")};
}

namespace {

constexpr int kPictureCount = int(kPictureNames.size());

struct Slot
{
    std::unique_ptr<Picture> pic;
    int loads = 0;
};

std::array<Slot, kPictureCount> &pictureSlots()
{
    static std::array<Slot, kPictureCount> s;
    return s;
}

QString &folderOverride()
{
    static QString folder;
    return folder;
}

// Files being decoded ahead of their first use, on another thread.
std::map<PictureId, std::future<QImage>> &decodingAhead()
{
    static std::map<PictureId, std::future<QImage>> pending;
    return pending;
}

// A picture is there when its normal-resolution file decodes whole and is no larger
// than the picture is laid out: any other file counts as missing and is tried again
// at the next use. The file is read once, here or ahead; the double- and triple-resolution
// variants are left to the first time the picture is drawn at that scale.
std::unique_ptr<Picture> load(PictureId id)
{
    std::array<QString, 3> files = fileNames(id);
    const auto ahead = decodingAhead().extract(id);
    QImage normal = ahead ? ahead.mapped().get() : readPng(files[0], laidOutSize(id));
    if (normal.isNull())
        return nullptr;
    return std::make_unique<Picture>(std::move(files), laidOutSize(id), std::move(normal));
}

} // namespace

Picture::Picture(std::array<QString, 3> files, QSize laidOut, QImage normal)
    : m_files(std::move(files))
    , m_laidOut(laidOut)
    , m_size(normal.size())
{
    m_variants[0] = prepared(std::move(normal), 1);
}

Picture::Variant Picture::prepared(QImage image, int ratio)
{
    Variant v{std::move(image), {}, true};
    v.image.setDevicePixelRatio(ratio);
    if (v.image.format() == QImage::Format_Indexed8)
        for (QRgb colour : v.image.colorTable()) {
            v.premultiplied.push_back(qPremultiply(colour));
            v.opaque = v.opaque && qAlpha(colour) == 255;
        }
    return v;
}

const Picture::Variant &Picture::variant(int index) const
{
    std::optional<Variant> &slot = m_variants[std::size_t(index)];
    if (!slot)
        slot = prepared(readPng(m_files[std::size_t(index)], m_laidOut * (index + 1)), index + 1);
    return *slot;
}

const Picture::Variant &Picture::variantFor(qreal devicePixelRatio) const
{
    const int wanted = std::clamp(int(std::ceil(devicePixelRatio)) - 1, 0, 2);
    for (int i = wanted; i > 0; --i)
        if (!variant(i).image.isNull())
            return variant(i);
    return variant(0);
}

const QImage &Picture::forRatio(qreal devicePixelRatio) const
{
    return variantFor(devicePixelRatio).image;
}

namespace {

// `palette` has 256 colours, one for every value a byte of `from` can hold.
void expandRow(const uchar *from, QRgb *to, int width, const QRgb *palette)
{
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        to[x] = palette[from[x]];
        to[x + 1] = palette[from[x + 1]];
        to[x + 2] = palette[from[x + 2]];
        to[x + 3] = palette[from[x + 3]];
    }
    for (; x < width; ++x)
        to[x] = palette[from[x]];
}

} // namespace

// A palette picture is painted band by band: each band of rows is expanded into
// 32-bit pixels through the premultiplied palette and handed to the painter, which
// then only copies or blends. Painting the indexed image directly would have Qt look
// up and premultiply every pixel on its general path, several times slower, and
// expanding the whole picture once would keep four times its memory for good.
// At a ratio between those of the files (1.5 on a screen scaled by one and a half) the
// larger file is scaled down once, each pixel the average of those it covers, and then
// copied pixel for pixel. Scaled while drawn, it would have every pixel taken from
// the nearest one of the file, and whole rows and columns dropped: thin strokes of
// the pictures' texts would break apart.
const QImage &Picture::resampled(const QImage &from, qreal devicePixelRatio) const
{
    if (m_resampled.devicePixelRatio() != devicePixelRatio) {
        const QSize pixels(int(std::ceil(m_size.width() * devicePixelRatio)),
                           int(std::ceil(m_size.height() * devicePixelRatio)));
        m_resampled = from.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                          .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_resampled.setDevicePixelRatio(devicePixelRatio);
    }
    return m_resampled;
}

void Picture::draw(QPainter &painter, QPoint at, const QRect &exposed) const
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    const Variant &v = variantFor(ratio);
    const QImage &image = v.image;
    const std::vector<QRgb> &palette = v.premultiplied;
    if (image.devicePixelRatio() > ratio && painter.transform().isIdentity()) {
        painter.drawImage(at, resampled(image, ratio));
        return;
    }
    if (palette.size() != 256 || image.devicePixelRatio() != ratio
        || !painter.transform().isIdentity()) {
        painter.drawImage(at, image);
        return;
    }
    const int scale = int(ratio);
    const QRect pixels
        = QRect((exposed.topLeft() - at) * scale, exposed.size() * scale).intersected(image.rect());
    if (pixels.isEmpty())
        return;
    constexpr int kBand = 32;
    QImage band(pixels.width(), std::min(kBand, pixels.height()),
                v.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    band.setDevicePixelRatio(scale);
    for (int top = pixels.top(); top <= pixels.bottom(); top += kBand) {
        const int rows = std::min(kBand, pixels.bottom() + 1 - top);
        for (int r = 0; r < rows; ++r)
            expandRow(image.constScanLine(top + r) + pixels.left(),
                      reinterpret_cast<QRgb *>(band.scanLine(r)), pixels.width(), palette.data());
        painter.drawImage(QPointF(at) + QPointF(pixels.left(), top) / scale, band,
                          QRectF(0, 0, pixels.width(), rows));
    }
}

void decodeAhead(std::span<const PictureId> ids)
{
    for (PictureId id : ids) {
        if (id == PictureId::None || pictureSlots()[std::size_t(id)].pic
            || decodingAhead().contains(id))
            continue;
        auto decoded = std::make_shared<std::promise<QImage>>();
        decodingAhead().emplace(id, decoded->get_future());
        QThreadPool::globalInstance()->start(
            [decoded, file = fileNames(id)[0], largest = laidOutSize(id)] {
                decoded->set_value(readPng(file, largest));
            });
    }
}

const Picture *picture(PictureId id)
{
    if (id == PictureId::None)
        return nullptr;
    Slot &slot = pictureSlots()[std::size_t(id)];
    if (!slot.pic) {
        ++slot.loads;
        slot.pic = load(id);
    }
    return slot.pic.get();
}

QString pictureFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("resources");
    if (QFileInfo(beside).isDir())
        return beside;
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral(OSTRIK_RELATIVE_DATADIR "/resources"));
}

void setPictureFolder(const QString &folder)
{
    folderOverride() = folder;
}

int pictureLoadCount(PictureId id)
{
    return pictureSlots()[std::size_t(id)].loads;
}

} // namespace ostrik
