#include "platform/pictures.h"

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

// The file names of a picture: the normal resolution first, then the double and
// triple resolution variants where the picture has them.
QStringList fileNames(PictureId id)
{
    const QString name = QString::fromLatin1(kPictureNames[std::size_t(id)]);
    if (id == PictureId::Principal_60)
        return {name + ".png", name + "@2x.png", name + "@3x.png"};
    return {name + ".png"};
}

std::unique_ptr<Picture> load(PictureId id)
{
    const QDir folder(pictureFolder());
    std::array<QPixmap, 3> variants;
    const QStringList names = fileNames(id);
    for (int i = 0; i < names.size(); ++i)
        variants[std::size_t(i)].load(folder.filePath(names[i]), "PNG");
    if (variants[0].isNull())
        return nullptr;
    return std::make_unique<Picture>(std::move(variants));
}

} // namespace

Picture::Picture(std::array<QPixmap, 3> variants)
    : m_variants(std::move(variants))
{
    for (int i = 1; i < 3; ++i)
        if (!m_variants[std::size_t(i)].isNull())
            m_variants[std::size_t(i)].setDevicePixelRatio(i + 1);
}

const QPixmap &Picture::forRatio(qreal devicePixelRatio) const
{
    const int wanted = std::clamp(int(std::ceil(devicePixelRatio)) - 1, 0, 2);
    for (int i = wanted; i > 0; --i)
        if (!m_variants[std::size_t(i)].isNull())
            return m_variants[std::size_t(i)];
    return m_variants[0];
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
