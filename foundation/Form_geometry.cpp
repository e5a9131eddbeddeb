#include "Form_geometry.h"

#include "Number_limits.h"

#include <algorithm>
#include <QGuiApplication>
#include <QScreen>

namespace {
QRect PlacedAt(double left, double top, int width, int height) {
    return QRect(SaturatedInt(std::max(left, 0.0)), SaturatedInt(std::max(top, 0.0)), width, height);
}
} // namespace

TScreenGeometry PrimaryScreenGeometry() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return {screen ? screen->availableGeometry() : QRect(), 1.0};
}

QRect ScaleAndCentreForm(double width, double height, double scale, const std::optional<QRect>& owner,
                         const TScreenGeometry& screen) {
    const int newHeight = SaturatedInt(height * scale);
    const int newWidth = SaturatedInt(width * scale);
    if (owner) {
        const double left = owner->x() + owner->width() / 2.0 - newWidth / 2.0;
        const double top = owner->y() + owner->height() / 2.0 - newHeight / 2.0;
        return PlacedAt(left, top, newWidth, newHeight);
    }
    const QRect& area = screen.workArea;
    const double left = area.x() + area.width() / 2.0 - screen.scale * newWidth / 2.0;
    const double top = area.y() + area.height() / 2.0 - screen.scale * newHeight / 2.0;
    return PlacedAt(left, top, newWidth, newHeight);
}

QRect ScaleFormInPlace(const QRect& form, double width, double height, double scale) {
    return PlacedAt(form.x(), form.y(), SaturatedInt(width * scale), SaturatedInt(height * scale));
}

double WorkAreaFitScale(double height, double width, const TScreenGeometry& screen) {
    const double heightFactor = screen.workArea.height() / (height * screen.scale);
    if (heightFactor * (width * screen.scale) > screen.workArea.width())
        return screen.workArea.width() / (width * screen.scale);
    return heightFactor;
}
