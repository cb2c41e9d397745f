#include "platform/pictures.h"

#include "platform/png_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <memory>

namespace ostrik {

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

// The files of a picture: the normal resolution first, then the double and triple
// resolution variants.
std::array<QString, 3> fileNames(PictureId id)
{
    const QDir folder(pictureFolder());
    const QString name = QString::fromLatin1(kPictureNames[std::size_t(id)]);
    return {folder.filePath(name + ".png"), folder.filePath(name + "@2x.png"),
            folder.filePath(name + "@3x.png")};
}

// A picture is there when the header of its normal-resolution file reads; its
// pixels, and which variants exist, are left to the first time it is drawn.
std::unique_ptr<Picture> load(PictureId id)
{
    std::array<QString, 3> files = fileNames(id);
    const QSize size = pngSize(files[0]);
    if (size.isEmpty())
        return nullptr;
    return std::make_unique<Picture>(std::move(files), size);
}

} // namespace

Picture::Picture(std::array<QString, 3> files, QSize size)
    : m_files(std::move(files))
    , m_size(size)
{
}

const QImage &Picture::variant(int index) const
{
    const auto i = std::size_t(index);
    if (!m_decoded[i]) {
        m_decoded[i] = true;
        m_variants[i] = readPng(m_files[i]);
        m_variants[i].setDevicePixelRatio(index + 1);
    }
    return m_variants[i];
}

const QImage &Picture::forRatio(qreal devicePixelRatio) const
{
    const int wanted = std::clamp(int(std::ceil(devicePixelRatio)) - 1, 0, 2);
    for (int i = wanted; i > 0; --i)
        if (!variant(i).isNull())
            return variant(i);
    return variant(0);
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
