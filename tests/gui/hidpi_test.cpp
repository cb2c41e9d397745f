// On a high-density screen (this program runs at scale factor 2) every picture is
// drawn from its double-resolution file: the pixels a control shows are those of the
// @2x file, one for one, where the picture is opaque.

#include "fresh_principal.h"
#include "platform/controls.h"
#include "platform/png_reader.h"

#include <gtest/gtest.h>

namespace {

// The picture a control shows, if any, and where its top left corner lies in it.
const ostrik::Picture *shownPicture(QWidget *control, QPoint *at)
{
    *at = QPoint(0, 0);
    if (auto *canvas = qobject_cast<ostrik::Canvas *>(control))
        return canvas->backdrop();
    if (auto *viewer = qobject_cast<ostrik::ImageViewer *>(control)) {
        if (const ostrik::Picture *image = viewer->image()) {
            const QSize s = image->size();
            *at = QPoint((viewer->width() - s.width()) / 2, (viewer->height() - s.height()) / 2);
            return image;
        }
    }
    return nullptr;
}

QString fileOf(const ostrik::Picture *picture)
{
    for (std::size_t i = 0; i < ostrik::kPictureNames.size(); ++i)
        if (ostrik::picture(ostrik::PictureId(i)) == picture)
            return ostrik::fileNames(ostrik::PictureId(i))[1];
    return {};
}

// How many opaque pixels of the file differ from the control's own drawing (children
// hidden), and how many were compared.
std::pair<int, int> differences(QWidget *control, const QImage &file, QPoint at)
{
    std::vector<QWidget *> hidden;
    for (QWidget *child : control->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden()) {
            child->hide();
            hidden.push_back(child);
        }
    const QImage shot = control->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (QWidget *child : hidden)
        child->show();
    const QImage expected = file.convertToFormat(QImage::Format_ARGB32);
    int differing = 0, compared = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QPoint p = at * 2 + QPoint(x, y);
            if (qAlpha(expected.pixel(x, y)) != 255 || !shot.rect().contains(p))
                continue;
            ++compared;
            const QRgb a = expected.pixel(x, y), b = shot.pixel(p);
            if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                    + std::abs(qBlue(a) - qBlue(b))
                > 6)
                ++differing;
        }
    return {differing, compared};
}

TEST(HighDensity, EveryPictureOfTheMainWindowComesFromItsDoubleResolutionFile)
{
    Principal *window = freshPrincipal();
    ASSERT_EQ(window->devicePixelRatioF(), 2.0);
    int checked = 0;
    std::vector<QWidget *> controls = window->controls();
    for (QWidget *panel : {static_cast<QWidget *>(window->Frequencies1()),
                           static_cast<QWidget *>(window->Harmonics1()),
                           static_cast<QWidget *>(window->FondoCOMP1())})
        for (QWidget *control : static_cast<ostrik::ControlHost *>(panel)->controls())
            controls.push_back(control);
    for (QWidget *control : controls) {
        QPoint at;
        const ostrik::Picture *picture = shownPicture(control, &at);
        if (!picture)
            continue;
        SCOPED_TRACE(control->objectName().toStdString());
        const QImage &used = picture->forRatio(control->devicePixelRatioF());
        EXPECT_EQ(used.devicePixelRatio(), 2.0);
        EXPECT_EQ(used.size(), picture->size() * 2);
        const QImage file = ostrik::readPng(fileOf(picture), picture->size() * 2);
        ASSERT_FALSE(file.isNull());
        const auto [differing, compared] = differences(control, file, at);
        EXPECT_GT(compared, 0);
        EXPECT_EQ(differing, 0) << "of " << compared << " pixels";
        ++checked;
    }
    EXPECT_GE(checked, 20); // the canvases, boxes and family buttons of the window and panels

    // The window's own backdrop.
    const QImage &backdrop = ostrik::Pictures::FONDO()->forRatio(window->devicePixelRatioF());
    EXPECT_EQ(backdrop.size(), QSize(1320, 1600));
}

} // namespace
