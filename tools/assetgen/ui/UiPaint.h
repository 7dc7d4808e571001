#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "AssetSink.h"
#include "Paint.h"

// The interface's own drawing helpers on top of Paint: bevelled metal-rimmed
// plates, gradients with several stops, and saving a picture with its slicing.
namespace UiPaint {

using Paint::Rgb;

// The interface palette: slate plates, gold and bronze rims.
inline const Rgb kSlateTop = Rgb::Hex("#3E4A5C");
inline const Rgb kSlateBottom = Rgb::Hex("#232A36");
inline const Rgb kGoldLight = Rgb::Hex("#FBE3A0");
inline const Rgb kGold = Rgb::Hex("#E2B04E");
inline const Rgb kGoldDark = Rgb::Hex("#8E5E1E");
inline const Rgb kBronze = Rgb::Hex("#B5793A");
inline const Rgb kInk = Rgb::Hex("#1A1410");

// A vertical gradient over y0..y1 through evenly spaced colours.
void VerticalGradient(cairo_t* cr, double y0, double y1, const std::vector<Rgb>& stops);
// A rounded plate: gradient body, a metal rim of `rim` width, a light bevel
// along the top inside and a dark one along the bottom, and a thin dark outline.
void Plate(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb top, Rgb bottom, Rgb rimLight,
           Rgb rimDark, double rim);
// A round medallion with a metal rim (icons of troops and skills sit on one).
void Medallion(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, Rgb rimLight, Rgb rimDark);
// A glossy highlight over the top part of a rounded box.
void Gloss(cairo_t* cr, double x, double y, double w, double h, double radius, double alpha = 0.35);
// Strokes the current path twice: a dark edge, then the colour (thick lines with an outline). Consumes the path.
void OutlinedStroke(cairo_t* cr, Rgb colour, double width, double outline = 2.5);

// Writes the picture; border = {left, bottom, right, top} pixels kept unstretched when sliced (empty: not sliced).
void Save(const GenContext& context, const std::string& address, Paint::Canvas& canvas, std::vector<int> border = {});

}  // namespace UiPaint
