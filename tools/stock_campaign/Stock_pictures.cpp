#include "Stock_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;

const QColor SkinTones[] = {{247, 214, 190}, {236, 192, 160}, {222, 170, 130}, {198, 140, 100},
                            {160, 108, 74},  {120, 80, 56},   {92, 60, 42}};
const QColor HairColours[] = {{30, 24, 20},    {70, 46, 30},    {120, 80, 44},   {176, 130, 70},
                              {220, 190, 120}, {150, 150, 150}, {210, 210, 210}, {130, 50, 30}};
const QColor SuitColours[] = {{36, 42, 58}, {52, 52, 56}, {28, 36, 70},
                              {70, 60, 52}, {90, 30, 40}, {40, 70, 60}};

QFont BoldFont(int pixels) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

template <typename T, size_t N> const T& PickFrom(TStockRandom& random, const T (&list)[N]) {
    return list[random.Between(0, static_cast<int>(N) - 1)];
}

QPainterPath Star(QPointF centre, double outer, double inner, int points) {
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const double radius = i % 2 ? inner : outer;
        const double angle = -Pi / 2 + i * Pi / points;
        const QPointF p = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

} // namespace

QImage MakePortrait(TStockRandom& random, bool male, QColor backdrop) {
    QImage image(PortraitLargeSize, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, PortraitLargeSize.height());
    sky.setColorAt(0, backdrop.lighter(150));
    sky.setColorAt(1, backdrop.darker(115));
    painter.fillRect(image.rect(), sky);

    const QColor skin = PickFrom(random, SkinTones);
    const QColor hair = PickFrom(random, HairColours);
    const QColor suit = PickFrom(random, SuitColours);
    const double cx = 37.5 + random.Between(-1, 1);
    const double headWidth = random.Between(15, 18);
    const double headHeight = random.Between(20, 23);
    const double headY = 38;
    const int style = male ? random.Between(0, 3) : random.Between(4, 7);

    painter.setPen(Qt::NoPen);
    // Long hair falls behind the head and the shoulders.
    if (style >= 4 && style != 7) {
        painter.setBrush(hair);
        painter.drawRoundedRect(QRectF(cx - headWidth - 5, headY - headHeight - 3, 2 * headWidth + 10,
                                       style == 5 ? 2 * headHeight + 4 : 2 * headHeight + 16),
                                12, 12);
    }
    // Shoulders, shirt and neck.
    painter.setBrush(suit);
    painter.drawEllipse(QPointF(37.5, 103), 40, 33);
    painter.setBrush(skin.darker(110));
    painter.drawRect(QRectF(cx - 6, headY + headHeight - 6, 12, 14));
    QPainterPath collar;
    collar.moveTo(cx - 9, 72);
    collar.lineTo(cx, 86);
    collar.lineTo(cx + 9, 72);
    collar.closeSubpath();
    painter.setBrush(male ? QColor(245, 245, 245) : skin.darker(110));
    painter.drawPath(collar);
    if (male && random.Chance(70)) {
        painter.setBrush(backdrop.darker(130));
        QPainterPath tie;
        tie.moveTo(cx - 2.5, 74);
        tie.lineTo(cx + 2.5, 74);
        tie.lineTo(cx + 3.5, 87);
        tie.lineTo(cx - 3.5, 87);
        tie.closeSubpath();
        painter.drawPath(tie);
    }
    // Ears, then the face.
    painter.setBrush(skin.darker(105));
    painter.drawEllipse(QPointF(cx - headWidth, headY + 2), 3, 5);
    painter.drawEllipse(QPointF(cx + headWidth, headY + 2), 3, 5);
    painter.setBrush(skin);
    painter.drawEllipse(QPointF(cx, headY), headWidth, headHeight);
    if (male && random.Chance(18)) {
        painter.setBrush(hair.darker(110));
        painter.drawChord(QRectF(cx - headWidth, headY - headHeight + 8, 2 * headWidth, 2 * headHeight - 6),
                          200 * 16, 140 * 16);
    }
    // Hair over the top of the head.
    painter.setBrush(hair);
    const QRectF cap(cx - headWidth - 1.5, headY - headHeight - 3, 2 * headWidth + 3, 2 * headHeight * 0.75);
    switch (style) {
    case 0: // short
    case 4:
    case 5:
        painter.drawChord(cap, 0, 180 * 16);
        break;
    case 1: // parted
    case 6:
        painter.drawChord(cap, 10 * 16, 170 * 16);
        painter.drawEllipse(QPointF(cx - headWidth * 0.45, headY - headHeight * 0.55), headWidth * 0.6, 5);
        break;
    case 2: // receding: only the sides
        painter.drawChord(QRectF(cx - headWidth - 2, headY - headHeight + 6, 8, 22), 60 * 16, 240 * 16);
        painter.drawChord(QRectF(cx + headWidth - 6, headY - headHeight + 6, 8, 22), -120 * 16, 240 * 16);
        break;
    case 3: // cropped
        painter.drawChord(QRectF(cap.x() + 1, cap.y() + 2, cap.width() - 2, cap.height() - 4), 0, 180 * 16);
        break;
    default: // a bun on top
        painter.drawChord(cap, 0, 180 * 16);
        painter.drawEllipse(QPointF(cx, headY - headHeight - 3), 7, 6);
        break;
    }
    // Eyes, brows, nose and mouth.
    const double eyeY = headY + 1;
    for (const int side : {-1, 1}) {
        const double ex = cx + side * headWidth * 0.42;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(250, 250, 250));
        painter.drawEllipse(QPointF(ex, eyeY), 3.2, 2.2);
        painter.setBrush(QColor(40, 30, 25));
        painter.drawEllipse(QPointF(ex, eyeY), 1.7, 1.9);
        painter.setPen(QPen(hair.darker(120), 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(ex - 3.5, eyeY - 5 + side * 0.3),
                         QPointF(ex + 3.5, eyeY - 5.5 - side * 0.3));
    }
    painter.setPen(QPen(skin.darker(135), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(cx, eyeY + 2), QPointF(cx - 1.5, eyeY + 8));
    painter.drawLine(QPointF(cx - 1.5, eyeY + 8), QPointF(cx + 1.5, eyeY + 8.5));
    painter.setPen(QPen(QColor(150, 60, 60), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const double smile = random.Between(3, 6);
    painter.drawArc(QRectF(cx - smile, eyeY + 9, 2 * smile, 5), 200 * 16, 140 * 16);
    if (random.Chance(25)) {
        painter.setPen(QPen(QColor(30, 30, 30), 1.2));
        painter.drawEllipse(QPointF(cx - headWidth * 0.42, eyeY), 5, 4);
        painter.drawEllipse(QPointF(cx + headWidth * 0.42, eyeY), 5, 4);
        painter.drawLine(QPointF(cx - headWidth * 0.42 + 5, eyeY), QPointF(cx + headWidth * 0.42 - 5, eyeY));
    }
    painter.end();
    return image;
}

QImage MakeSmallPortrait(const QImage& large) {
    return large.copy(QRect(6, 6, 63, 63))
        .scaled(PortraitSmallSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

QImage MakePartyPicture(QColor light, QColor medium, QColor dark, const QString& abbreviation, int symbol) {
    QImage image(PartyPictureSize, QImage::Format_ARGB32);
    image.fill(QColor(250, 250, 248));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(dark, 3));
    painter.setBrush(light);
    painter.drawRoundedRect(QRectF(3, 3, 95, 95), 14, 14);
    QRadialGradient disc(QPointF(44, 34), 44);
    disc.setColorAt(0, medium.lighter(125));
    disc.setColorAt(1, medium);
    painter.setBrush(disc);
    painter.setPen(QPen(dark, 2));
    painter.drawEllipse(QPointF(50.5, 40), 31, 31);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const QPointF c(50.5, 40);
    switch (symbol % 6) {
    case 0: // three columns under a roof
        for (int i = -1; i <= 1; ++i)
            painter.drawRect(QRectF(c.x() + i * 12 - 3, c.y() - 6, 6, 20));
        painter.drawPolygon(QPolygonF({c + QPointF(-20, -8), c + QPointF(0, -21), c + QPointF(20, -8)}));
        painter.drawRect(QRectF(c.x() - 20, c.y() + 15, 40, 4));
        break;
    case 1: { // a shield
        QPainterPath shield;
        shield.moveTo(c + QPointF(-17, -18));
        shield.lineTo(c + QPointF(17, -18));
        shield.cubicTo(c + QPointF(17, 4), c + QPointF(8, 16), c + QPointF(0, 22));
        shield.cubicTo(c + QPointF(-8, 16), c + QPointF(-17, 4), c + QPointF(-17, -18));
        painter.drawPath(shield);
        painter.setBrush(medium);
        painter.drawPath(Star(c + QPointF(0, -1), 9, 4, 5));
        break;
    }
    case 2: // a rising sun
        painter.drawPie(QRectF(c.x() - 12, c.y() - 4, 24, 24), 0, 180 * 16);
        painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i <= 6; ++i) {
            const double a = Pi * i / 6;
            painter.drawLine(c + QPointF(8, 0) + QPointF(-17 * std::cos(a) - 8, 8 - 17 * std::sin(a)),
                             c + QPointF(8, 0) + QPointF(-24 * std::cos(a) - 8, 8 - 24 * std::sin(a)));
        }
        painter.drawLine(c + QPointF(-22, 8), c + QPointF(22, 8));
        break;
    case 3: { // a leaf
        QPainterPath leaf;
        leaf.moveTo(c + QPointF(-16, 18));
        leaf.cubicTo(c + QPointF(-20, -6), c + QPointF(4, -22), c + QPointF(20, -20));
        leaf.cubicTo(c + QPointF(20, 2), c + QPointF(2, 20), c + QPointF(-16, 18));
        painter.drawPath(leaf);
        painter.setPen(QPen(medium, 2));
        painter.drawLine(c + QPointF(-16, 18), c + QPointF(14, -14));
        break;
    }
    case 4: // a torch
        painter.drawRect(QRectF(c.x() - 3, c.y() - 2, 6, 22));
        painter.drawPath(Star(c + QPointF(0, -11), 12, 5, 7));
        break;
    default: { // waves
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        for (int row = 0; row < 3; ++row) {
            QPainterPath wave;
            const double y = c.y() - 10 + row * 10;
            wave.moveTo(c.x() - 20, y);
            wave.cubicTo(c.x() - 12, y - 8, c.x() - 5, y + 8, c.x(), y);
            wave.cubicTo(c.x() + 5, y - 8, c.x() + 12, y + 8, c.x() + 20, y);
            painter.drawPath(wave);
        }
        break;
    }
    }
    painter.setPen(dark);
    painter.setFont(BoldFont(abbreviation.size() > 3 ? 15 : 18));
    painter.drawText(QRectF(0, 72, 101, 24), Qt::AlignCenter, abbreviation);
    painter.end();
    return image;
}

QImage MakeIssuePicture(const QString& letters, QColor colour) {
    QImage image(IssuePictureSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, 32);
    shade.setColorAt(0, colour.lighter(130));
    shade.setColorAt(1, colour.darker(115));
    painter.setBrush(shade);
    painter.setPen(QPen(colour.darker(160), 1));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);
    painter.setPen(Qt::white);
    painter.setFont(BoldFont(letters.size() > 2 ? 10 : 13));
    painter.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, letters);
    painter.end();
    return image;
}

QImage MakeRegionPicture(TStockRandom& random, const QString& letter, int design) {
    static const QColor Palette[] = {{190, 30, 45}, {20, 60, 140},  {250, 250, 250}, {240, 190, 30},
                                     {30, 120, 60}, {110, 40, 120}, {0, 130, 150},   {30, 30, 30}};
    QImage image(RegionPictureSize, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor a = PickFrom(random, Palette);
    QColor b = PickFrom(random, Palette);
    while (b == a)
        b = PickFrom(random, Palette);
    QColor c = PickFrom(random, Palette);
    while (c == a || c == b)
        c = PickFrom(random, Palette);
    const int w = RegionPictureSize.width(), h = RegionPictureSize.height();
    painter.fillRect(image.rect(), a);
    switch (design % 5) {
    case 0: // horizontal bands
        painter.fillRect(QRect(0, h / 3, w, h / 3 + 1), b);
        painter.fillRect(QRect(0, 2 * h / 3, w, h - 2 * h / 3), c);
        break;
    case 1: // vertical bands
        painter.fillRect(QRect(w / 3, 0, w / 3 + 1, h), b);
        painter.fillRect(QRect(2 * w / 3, 0, w - 2 * w / 3, h), c);
        break;
    case 2: // a cross set toward the hoist
        painter.fillRect(QRect(20, 0, 10, h), b);
        painter.fillRect(QRect(0, h / 2 - 5, w, 10), b);
        painter.fillRect(QRect(23, 0, 4, h), c);
        painter.fillRect(QRect(0, h / 2 - 2, w, 4), c);
        break;
    case 3: // a diagonal
        painter.setPen(Qt::NoPen);
        painter.setBrush(b);
        painter.drawPolygon(QPolygonF({QPointF(w, 0), QPointF(w, h), QPointF(0, h)}));
        break;
    default: // a canton
        painter.fillRect(QRect(0, h / 2, w, h - h / 2), b);
        painter.fillRect(QRect(0, 0, w / 2, h / 2), c);
        break;
    }
    const QPointF centre = design % 5 == 4 ? QPointF(w / 4.0, h / 4.0) : QPointF(w / 2.0, h / 2.0);
    const double radius = design % 5 == 4 ? 11 : 14;
    painter.setPen(QPen(QColor(30, 30, 30), 1));
    painter.setBrush(QColor(250, 246, 230));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QColor(30, 30, 30));
    painter.setFont(BoldFont(design % 5 == 4 ? 13 : 16));
    painter.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                     Qt::AlignCenter, letter);
    painter.setPen(QPen(QColor(20, 20, 20), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    painter.end();
    return image;
}

QImage MakeCampaignPicture(const QImage& flag, const QString& name, const QString& year) {
    QImage image(CampaignPictureSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QLinearGradient sky(0, 0, 0, CampaignPictureSize.height());
    sky.setColorAt(0, QColor(14, 28, 58));
    sky.setColorAt(1, QColor(16, 92, 104));
    painter.fillRect(image.rect(), sky);
    painter.drawImage(QRectF(5, 6, 55, 41), flag);
    painter.setPen(QColor(214, 176, 84));
    painter.drawLine(QPointF(6, 53), QPointF(59, 53));
    painter.setPen(QColor(236, 232, 220));
    painter.setFont(BoldFont(12));
    painter.drawText(QRectF(0, 55, 65, 15), Qt::AlignCenter, name);
    painter.setPen(QColor(214, 176, 84));
    painter.setFont(BoldFont(11));
    painter.drawText(QRectF(0, 69, 65, 14), Qt::AlignCenter, year);
    painter.end();
    return image;
}

QImage MakeBackground(TStockRandom& random, QSize size, const QString& title, const QString& caption) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor(14, 28, 58));
    sky.setColorAt(0.6, QColor(22, 64, 96));
    sky.setColorAt(1, QColor(16, 92, 104));
    painter.fillRect(image.rect(), sky);
    // Faint rings, like ripples on the water that gives the country its name.
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 9; ++i) {
        const QPointF centre(random.Between(0, size.width()), random.Between(0, size.height()));
        const int rings = random.Between(3, 6);
        for (int r = 1; r <= rings; ++r) {
            painter.setPen(QPen(QColor(255, 255, 255, 18 - 2 * r), 2));
            const double radius = r * random.Between(14, 26);
            painter.drawEllipse(centre, radius, radius);
        }
    }
    painter.setPen(QPen(QColor(214, 176, 84), 2));
    painter.drawLine(QPointF(size.width() * 0.15, size.height() * 0.2 + 4),
                     QPointF(size.width() * 0.85, size.height() * 0.2 + 4));
    const int titleSize = std::max(12, std::min(size.width() / 9, size.height() / 6));
    painter.setPen(QColor(236, 232, 220, 210));
    painter.setFont(BoldFont(titleSize));
    painter.drawText(QRectF(0, 0, size.width(), size.height() * 0.2), Qt::AlignHCenter | Qt::AlignBottom,
                     title);
    if (!caption.isEmpty()) {
        QFont small = BoldFont(std::max(10, titleSize / 3));
        small.setBold(false);
        painter.setFont(small);
        painter.setPen(QColor(214, 176, 84, 220));
        painter.drawText(QRectF(0, size.height() * 0.2 + 8, size.width(), titleSize),
                         Qt::AlignHCenter | Qt::AlignTop, caption);
    }
    painter.end();
    return image;
}

// Qt's own reduction to a palette walks a hash whose order changes from run to run; this one is the same
// every time: the 256 most common colours at five bits a channel (ties to the lower colour), each the mean
// of the pixels it stands for, with dithering over the rest.
QVector<QRgb> PopularPalette(const QImage& image) {
    struct TBin {
        long long count = 0, red = 0, green = 0, blue = 0;
    };
    std::map<int, TBin> bins;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            TBin& bin = bins[(qRed(pixel) >> 3) << 10 | (qGreen(pixel) >> 3) << 5 | qBlue(pixel) >> 3];
            ++bin.count;
            bin.red += qRed(pixel);
            bin.green += qGreen(pixel);
            bin.blue += qBlue(pixel);
        }
    std::vector<std::pair<int, TBin>> ranked(bins.begin(), bins.end());
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.second.count > b.second.count; });
    QVector<QRgb> palette;
    for (size_t i = 0; i < ranked.size() && i < 256; ++i) {
        const TBin& bin = ranked[i].second;
        palette.append(qRgb(static_cast<int>(bin.red / bin.count), static_cast<int>(bin.green / bin.count),
                            static_cast<int>(bin.blue / bin.count)));
    }
    return palette;
}

bool SaveBmp(const QImage& image, const QString& path) {
    const QImage palette =
        image.format() == QImage::Format_Indexed8
            ? image
            : image.convertToFormat(QImage::Format_Indexed8, PopularPalette(image), Qt::DiffuseDither);
    // The writer copies each row with its padding, which QImage leaves uninitialised: a zeroed copy keeps
    // the file the same from run to run.
    QImage clean(palette.size(), QImage::Format_Indexed8);
    clean.setColorTable(palette.colorTable());
    std::memset(clean.bits(), 0, static_cast<size_t>(clean.sizeInBytes()));
    for (int y = 0; y < palette.height(); ++y)
        std::memcpy(clean.scanLine(y), palette.constScanLine(y), static_cast<size_t>(palette.width()));
    return clean.save(path, "BMP");
}

bool SavePng(const QImage& image, const QString& path) {
    return image.save(path, "PNG", 9);
}
