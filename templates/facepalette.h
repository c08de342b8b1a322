#pragma once
#include "catalogue/mapcode.h"
#include "platform/color.h"

// The tint of each face of a folding template, one colour per face number 1
// to 21, so that every face of the folded flexagon shows one colour.
//
// The colours were picked farthest-first: each next colour is the one whose
// smallest difference (CIEDE2000) to those before it is largest, where a
// difference counts as the smallest of four: seen with normal vision and
// with protanopia, deuteranopia and tritanopia (simulated at full severity).
// So the first faces, which every flexagon has, differ the most. Every
// colour keeps black numbers at a contrast of 7:1 or more and stands apart
// from the white paper.
platform::Color faceColor(int face);

// A colour for every face a map can have.
constexpr int paletteSize = maxOrder;
