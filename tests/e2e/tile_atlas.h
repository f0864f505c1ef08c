// The committed tile bitmaps, and which of them a 30 x 38 region of a screenshot shows.
#pragma once

#include "x_display.h"

#include <QImage>
#include <QString>
#include <string>
#include <vector>

namespace e2e {

// What one tile picture shows: a face of a set (0 characters, 1 circles, 2 bamboo), the back,
// or nothing the game draws.
struct TileFace {
    enum Kind { Face, Back, Unknown };
    Kind kind = Unknown;
    int set = -1;
    int value = 0;
    bool operator==(const TileFace&) const = default;
};

// "p3" for the 3 of circles ("m", "p", "s" for the sets), "b" for the back, "?" otherwise.
std::string describe(const TileFace& face);

class TileAtlas {
  public:
    // Loads the 28 bitmaps mai1..9, pai1..9, sai1..9 and paiura from `assetsDir`: at scale 1 the
    // 30 x 38 ones, at scale 2 the 60 x 76 "@2x" art drawn for a pixel ratio of 2.
    explicit TileAtlas(const QString& assetsDir, int scale = 1);
    // Every bitmap was found and has the size of its scale.
    bool complete() const;
    int width() const { return 30 * scale_; }
    int height() const { return 38 * scale_; }

    // The picture whose pixels the region at (x, y) of `shot` matches exactly.
    TileFace read(const xsession::Screenshot& shot, int x, int y) const;

  private:
    int scale_;
    struct Entry {
        TileFace face;
        QImage image;
    };
    std::vector<Entry> entries_;
};

} // namespace e2e
