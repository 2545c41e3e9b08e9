// Playing cards: 52 faces, two jokers, the back, the shadow and the wild overlays.
#include "core/Catalogue.h"

namespace artgen {
namespace {

constexpr int kCardWidth = 108;
constexpr int kCardHeight = 156;

void drawBack(cairo_t* cr, double w, double h) {
    cairo_set_source_rgb(cr, 0.45, 0.05, 0.1);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
}

}  // namespace

Pictures cardPictures() {
    Pictures pictures;
    pictures.push_back({"CardResources", "back00.png", kCardWidth, kCardHeight, drawBack});
    return pictures;
}

}  // namespace artgen
