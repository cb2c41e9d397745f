#pragma once

#include "picture_names.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace ostrik {

// The program's named pictures. Each is read from a PNG file of the same name in
// the resources folder on first use and kept for the life of the process; a
// picture that failed to load is tried again at its next use. OSTRIK_PICTURES(X)
// is generated from the build's list of the pictures to paint, so that the two agree.
enum class PictureId {
    None = -1,
#define OSTRIK_PICTURE_ENUM(name) name,
    OSTRIK_PICTURES(OSTRIK_PICTURE_ENUM)
#undef OSTRIK_PICTURE_ENUM
};

inline constexpr auto kPictureNames = std::to_array<std::string_view>({
#define OSTRIK_PICTURE_NAME(name) #name,
    OSTRIK_PICTURES(OSTRIK_PICTURE_NAME)
#undef OSTRIK_PICTURE_NAME
});

// The size a picture is laid out at, in logical pixels: that of the boxes and the
// window that show it (building a control table checks each box against it). A
// file larger than this, times its scale for the double- and triple-resolution
// files, is no picture of ours and counts as missing.
constexpr QSize laidOutSize(PictureId id)
{
    switch (id) {
    case PictureId::None:
        break;
    case PictureId::Principal_60:
        return {75, 75};
    case PictureId::mouse:
        return {34, 28};
    case PictureId::FondoTAB01:
        return {620, 253};
    case PictureId::FondoTABComp:
        return {417, 294};
    case PictureId::BTN_NORMAL_MOVE:
    case PictureId::BTN_NORMAL_SOFT:
    case PictureId::BTN_NORMAL_PRESS:
    case PictureId::BTNDottedPRESS:
    case PictureId::BTNDottedSOFT:
    case PictureId::BTNDottedMOVE:
    case PictureId::BTNTRIPLETMOVE:
    case PictureId::BTNTRIPLETPRESS:
    case PictureId::BTNTRIPLETSOFT:
        return {120, 31};
    case PictureId::FONDO:
        return {660, 800};
    case PictureId::FondoReverb1:
        return {600, 298};
    case PictureId::CheckON:
    case PictureId::CheckOFF:
        return {16, 17};
    case PictureId::Frecuencias:
        return {607, 308};
    case PictureId::Harmonics_:
        return {598, 309};
    }
    return {};
}

// A picture with its optional double- and triple-resolution variants. The getter
// decodes the normal resolution; a variant is decoded when first drawn at its
// scale, so a normal screen never reads the larger files.
class Picture
{
public:
    // `normal`: the decoded normal-resolution file, the first of `files`; `laidOut`:
    // the size the picture is laid out at, which bounds the variants read later.
    Picture(std::array<QString, 3> files, QSize laidOut, QImage normal);

    // Logical size, that of the normal-resolution variant.
    QSize size() const { return m_size; }
    // The variant that fits a device pixel ratio best, its ratio set so that it
    // paints at the logical size.
    const QImage &forRatio(qreal devicePixelRatio) const;

    // Paints the variant that fits the painter's device with its top left corner at
    // `at`, as far as it falls in `exposed` (both in the painter's logical pixels).
    void draw(QPainter &painter, QPoint at, const QRect &exposed) const;

private:
    // One resolution, as decoded on first use; the image is null where its file is
    // missing or unreadable.
    struct Variant
    {
        QImage image;
        // The palette of an indexed image, premultiplied, ready to copy into pixels.
        std::vector<QRgb> premultiplied;
        bool opaque; // no colour of the palette lets anything through
    };

    static Variant prepared(QImage image, int ratio);
    const Variant &variant(int index) const;
    const Variant &variantFor(qreal devicePixelRatio) const;
    const QImage &resampled(const QImage &from, qreal devicePixelRatio) const;

    std::array<QString, 3> m_files;
    QSize m_laidOut;
    QSize m_size;
    mutable std::array<std::optional<Variant>, 3> m_variants;
    // The last variant made for a ratio between those of the files.
    mutable QImage m_resampled;
};

// The getter of a picture: the cached picture, or a fresh load attempt; nullptr
// when the file could not be read.
const Picture *picture(PictureId id);

// Starts decoding the normal resolution of pictures a window is about to show, on a
// thread of Qt's pool; the getter then takes each from there, waiting if need be.
void decodeAhead(std::span<const PictureId> ids);

namespace Pictures {
#define OSTRIK_PICTURE_GETTER(name)      \
    inline const Picture *name()         \
    {                                    \
        return picture(PictureId::name); \
    }
OSTRIK_PICTURES(OSTRIK_PICTURE_GETTER)
#undef OSTRIK_PICTURE_GETTER
} // namespace Pictures

// The folder the pictures are read from: "resources" beside the executable, else
// the installed data folder. Tests point it elsewhere.
QString pictureFolder();
void setPictureFolder(const QString &folder);

// The files of a picture in that folder: the normal resolution first, then the double
// and triple resolution variants.
std::array<QString, 3> fileNames(PictureId id);

// How many times the file of a picture has been read (successfully or not).
int pictureLoadCount(PictureId id);

} // namespace ostrik
