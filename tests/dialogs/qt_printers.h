// How GoogleTest prints the Qt values these tests compare.
#pragma once

#include "support/qstring_printer.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <ostream>

// These print what a failed EXPECT_EQ shows, for example (157, 117) for a point.
inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}

inline void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << 'x' << size.height();
}

// A rectangle prints as its top-left and then its size, for example (13, 18) 87x25.
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << '(' << rect.x() << ", " << rect.y() << ") " << rect.width() << 'x' << rect.height();
}
