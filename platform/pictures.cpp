#include "platform/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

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
    const QStringList names = fileNames(id);
    QImageReader reader(folder.filePath(names[0]), "PNG");
    const QSize size = reader.size();
    if (!reader.canRead() || size.isEmpty())
        return nullptr;
    std::array<QString, 3> files;
    for (int i = 0; i < names.size(); ++i)
        if (i == 0 || QFileInfo::exists(folder.filePath(names[i])))
            files[std::size_t(i)] = folder.filePath(names[i]);
    return std::make_unique<Picture>(std::move(files), size);
}

} // namespace

Picture::Picture(std::array<QString, 3> files, QSize size)
    : m_files(std::move(files))
    , m_size(size)
{
}

const QPixmap &Picture::variant(int index) const
{
    const auto i = std::size_t(index);
    if (!m_decoded[i]) {
        m_decoded[i] = true;
        if (!m_files[i].isEmpty() && m_variants[i].load(m_files[i], "PNG"))
            m_variants[i].setDevicePixelRatio(index + 1);
    }
    return m_variants[i];
}

const QPixmap &Picture::forRatio(qreal devicePixelRatio) const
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
