#pragma once
// Where a window of the game comes up and how big it is: its design size times the magnification option,
// centred on its owner or on the screen's work area. Pure geometry; the window layer applies the result.

#include <optional>
#include <QRect>

struct TScreenGeometry {
    QRect workArea;
    // Screen units per window unit: how much of the work area a window unit takes.
    double scale = 1.0;
};

// The primary screen's work area. Qt gives it in the units of window geometry, so its scale is 1.
TScreenGeometry PrimaryScreenGeometry();

// The window's new rectangle: the design size times the scale, truncated, centred on the owner's rectangle
// or, without an owner, on the work area. A left or top below 0 becomes 0; nothing else is clamped.
QRect ScaleAndCentreForm(double width, double height, double scale, const std::optional<QRect>& owner,
                         const TScreenGeometry& screen);
// A window that is its own owner: it keeps its place (a negative left or top becomes 0), only its size
// changes.
QRect ScaleFormInPlace(const QRect& form, double width, double height, double scale);

// The factor at which a window of the design size, in screen units, just fits the work area: the height's
// factor, or the width's when the height's would make it overflow. Height and width must be positive.
double WorkAreaFitScale(double height, double width, const TScreenGeometry& screen);
