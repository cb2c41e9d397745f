#include "png_writer.h"

#include <png.h>

#include <QFile>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <unordered_map>
#include <vector>

namespace picgen {

namespace {

// A palette may move a channel of a pixel by at most this many steps of 255: far
// below what the eye tells apart, even on the gradients.
constexpr int kMaxPaletteError = 4;
constexpr std::size_t kPaletteSize = 256;

using Rgba = std::array<int, 4>; // r, g, b, a, straight (not premultiplied)

Rgba unpack(QRgb c)
{
    return {qRed(c), qGreen(c), qBlue(c), qAlpha(c)};
}

int distance2(const Rgba &a, const Rgba &b)
{
    int d = 0;
    for (std::size_t i = 0; i < 4; ++i)
        d += (a[i] - b[i]) * (a[i] - b[i]);
    return d;
}

struct Colour
{
    Rgba value;
    std::int64_t count;
};

// Median cut: the set of colours is split, box by box, at the weighted median of the
// channel in which the box spreads most, until there are as many boxes as palette
// entries; each entry is the weighted mean of its box.
std::vector<Rgba> medianCut(std::vector<Colour> colours, std::size_t size)
{
    struct Box
    {
        std::size_t begin, end;
    };
    auto spread = [&](const Box &box, std::size_t *channel) {
        int best = -1;
        for (std::size_t c = 0; c < 4; ++c) {
            int lo = 255, hi = 0;
            for (std::size_t i = box.begin; i < box.end; ++i) {
                lo = std::min(lo, colours[i].value[c]);
                hi = std::max(hi, colours[i].value[c]);
            }
            if (hi - lo > best) {
                best = hi - lo;
                *channel = c;
            }
        }
        return best;
    };
    std::vector<Box> boxes{{0, colours.size()}};
    while (boxes.size() < size) {
        std::size_t widest = boxes.size();
        std::size_t channel = 0;
        int widestSpread = 0;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            std::size_t c = 0;
            const int s = spread(boxes[b], &c);
            if (boxes[b].end - boxes[b].begin > 1 && s > widestSpread) {
                widestSpread = s;
                widest = b;
                channel = c;
            }
        }
        if (widest == boxes.size())
            break;
        Box &box = boxes[widest];
        std::sort(colours.begin() + std::ptrdiff_t(box.begin),
                  colours.begin() + std::ptrdiff_t(box.end),
                  [channel](const Colour &a, const Colour &b) {
                      return a.value[channel] < b.value[channel];
                  });
        std::int64_t total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i)
            total += colours[i].count;
        std::int64_t seen = 0;
        std::size_t cut = box.begin + 1;
        for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
            seen += colours[i].count;
            cut = i + 1;
            if (seen * 2 >= total)
                break;
        }
        const Box upper{cut, box.end};
        box.end = cut;
        boxes.push_back(upper);
    }
    std::vector<Rgba> palette;
    for (const Box &box : boxes) {
        std::array<std::int64_t, 4> sum{};
        std::int64_t total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            for (std::size_t c = 0; c < 4; ++c)
                sum[c] += colours[i].value[c] * colours[i].count;
            total += colours[i].count;
        }
        Rgba mean{};
        for (std::size_t c = 0; c < 4; ++c)
            mean[c] = int((sum[c] + total / 2) / total);
        palette.push_back(mean);
    }
    return palette;
}

std::size_t nearest(const std::vector<Rgba> &palette, const Rgba &v)
{
    std::size_t best = 0;
    for (std::size_t i = 1; i < palette.size(); ++i)
        if (distance2(v, palette[i]) < distance2(v, palette[best]))
            best = i;
    return best;
}

// A few rounds of moving each entry to the mean of the colours nearest to it, which
// evens out what median cut leaves uneven.
std::vector<Rgba> refine(std::vector<Rgba> palette, const std::vector<Colour> &colours)
{
    for (int round = 0; round < 8; ++round) {
        std::vector<std::array<std::int64_t, 5>> sums(palette.size(), {0, 0, 0, 0, 0});
        for (const Colour &c : colours) {
            auto &sum = sums[nearest(palette, c.value)];
            for (std::size_t ch = 0; ch < 4; ++ch)
                sum[ch] += c.value[ch] * c.count;
            sum[4] += c.count;
        }
        for (std::size_t i = 0; i < palette.size(); ++i)
            if (sums[i][4] > 0)
                for (std::size_t ch = 0; ch < 4; ++ch)
                    palette[i][ch] = int((sums[i][ch] + sums[i][4] / 2) / sums[i][4]);
    }
    return palette;
}

struct Encoding
{
    std::vector<Rgba> palette; // empty: true colour
    std::vector<std::uint8_t> indexes; // one per pixel with a palette
    bool opaque = true;
    PngReport report{"rgba", 0, 0};
};

Encoding choose(const QImage &image)
{
    Encoding e;
    std::unordered_map<QRgb, std::int64_t> histogram;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            ++histogram[line[x]];
            e.opaque = e.opaque && qAlpha(line[x]) == 255;
        }
    }
    e.report.colours = int(histogram.size());
    e.report.form = e.opaque ? "rgb" : "rgba";

    std::vector<Colour> colours;
    for (const auto &[c, n] : histogram)
        colours.push_back({unpack(c), n});
    std::sort(colours.begin(), colours.end(),
              [](const Colour &a, const Colour &b) { return a.count > b.count; });
    const bool exact = colours.size() <= kPaletteSize;
    std::vector<Rgba> palette;
    if (exact) {
        for (const Colour &c : colours)
            palette.push_back(c.value);
    } else {
        palette = refine(medianCut(colours, kPaletteSize), colours);
    }
    // Entries with transparency first, so that the opaque ones need no alpha value.
    std::stable_sort(palette.begin(), palette.end(),
                     [](const Rgba &a, const Rgba &b) { return a[3] < 255 && b[3] == 255; });

    // Each colour's nearest entry, and how far the palette moves it.
    std::unordered_map<QRgb, std::uint8_t> entryOf;
    int maxError = 0;
    for (const auto &[c, n] : histogram) {
        const Rgba v = unpack(c);
        const std::size_t best = nearest(palette, v);
        entryOf[c] = std::uint8_t(best);
        // A channel of a fully transparent pixel is never seen.
        for (std::size_t ch = 0; ch < 4; ++ch)
            if (v[3] > 0 || ch == 3)
                maxError = std::max(maxError, std::abs(v[ch] - palette[best][ch]));
    }
    if (maxError > kMaxPaletteError)
        return e;

    e.palette = std::move(palette);
    e.report = {exact ? "palette" : "palette (reduced)", e.report.colours, maxError};
    e.indexes.reserve(std::size_t(image.width()) * std::size_t(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            e.indexes.push_back(entryOf[line[x]]);
    }
    return e;
}

void onError(png_structp png, png_const_charp message)
{
    *static_cast<QString *>(png_get_error_ptr(png)) = QString::fromLatin1(message);
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// What goes into the file, prepared before libpng runs: libpng reports an error by
// jumping back into writeFile(), past anything that would still have to be built or
// torn down there.
struct PngLayout
{
    png_uint_32 width;
    png_uint_32 height;
    int colourType;
    std::size_t stride;
    std::vector<std::uint8_t> rows;
    std::vector<png_color> plte;
    std::vector<png_byte> alpha; // of the palette entries that are not opaque
};

bool writeFile(std::FILE *out, const PngLayout &layout, QString *error)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, error, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, layout.width, layout.height, 8, layout.colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!layout.plte.empty())
        png_set_PLTE(png, info, layout.plte.data(), int(layout.plte.size()));
    if (!layout.alpha.empty())
        png_set_tRNS(png, info, layout.alpha.data(), int(layout.alpha.size()), nullptr);
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (png_uint_32 y = 0; y < layout.height; ++y)
        png_write_row(png, layout.rows.data() + layout.stride * y);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool writeCompactPng(const QImage &painted, const QString &path, PngReport *report, QString *error)
{
    // Straight alpha, the form PNG stores; every invisible pixel is one colour.
    QImage image = painted.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) == 0)
                line[x] = 0;
    }
    const Encoding e = choose(image);
    *report = e.report;

    PngLayout layout{png_uint_32(image.width()), png_uint_32(image.height()), 0, 0, {}, {}, {}};
    if (!e.palette.empty()) {
        layout.colourType = PNG_COLOR_TYPE_PALETTE;
        layout.stride = std::size_t(image.width());
        layout.rows = e.indexes;
        for (const Rgba &p : e.palette) {
            layout.plte.push_back({png_byte(p[0]), png_byte(p[1]), png_byte(p[2])});
            if (p[3] < 255)
                layout.alpha.push_back(png_byte(p[3]));
        }
    } else {
        layout.colourType = e.opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA;
        const std::size_t channels = e.opaque ? 3 : 4;
        layout.stride = std::size_t(image.width()) * channels;
        layout.rows.reserve(layout.stride * std::size_t(image.height()));
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const Rgba v = unpack(line[x]);
                for (std::size_t c = 0; c < channels; ++c)
                    layout.rows.push_back(std::uint8_t(v[c]));
            }
        }
    }

    const QByteArray file = QFile::encodeName(path);
    std::FILE *out = std::fopen(file.constData(), "wb");
    if (!out) {
        *error = QStringLiteral("cannot open the file");
        return false;
    }
    const bool written = writeFile(out, layout, error);
    if (std::fclose(out) != 0 && written) {
        *error = QStringLiteral("cannot finish the file");
        return false;
    }
    return written;
}

} // namespace picgen
