/*
 * Writes the printed folding instructions for a template and reckons the room they take.
 * foldingRecipe puts the title, a summary and the scale bar first, then gathers the steps that
 * apply to this number of pieces and this folding plan, and numbers and wraps them. The step texts
 * take their faces and layers from the plan, so they match the folds found in simulation. The
 * height functions work on the finished lines, after wrapping.
 */
#include "templates/foldingrecipe.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <string>

#include "templates/templatepieces.h"

namespace {

// Sized to the text, so that no step is ever cut short.
std::string format(const char* pattern, auto... values) {
  // The first call only measures. The second is given one more byte for the terminating zero,
  // which lands on the string's own. A failed measurement is negative and gives an empty text.
  const int length = std::snprintf(nullptr, 0, pattern, values...);
  std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
  std::snprintf(text.data(), text.size() + 1, pattern, values...);
  return text;
}

// A sans-serif font's letters take a little over half the em on average;
// reckoning with more keeps every line within the page.
constexpr double letterWidthEm = 0.58;

// Breaks text into lines at blanks. A step's number stands before its first
// line, and all its lines stand in one column after it.
void addWrapped(std::vector<RecipeLine>& lines, const std::string& label, const std::string& text,
                double widthMm) {
  const double indent = label.empty() ? 0 : recipeStepIndentMm;
  // At 3.2 mm text a letter is reckoned at 0.58 * 3.2 = 1.856 mm, so a width of 190 mm holds 102
  // letters, or 99 after a step's 6 mm indent.
  const std::size_t room =
      static_cast<std::size_t>((widthMm - indent) / (letterWidthEm * recipeTextMm));
  std::string line;
  std::string lineLabel = label;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    // The 1 is the blank before the word. A word longer than the room is not split: it gets a line
    // of its own that runs over.
    if (!line.empty() && line.size() + 1 + word.size() > room) {
      lines.push_back({RecipeLine::Text, line, lineLabel, indent});
      line.clear();
      lineLabel.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    start = end + 1;
  }
  if (!line.empty()) lines.push_back({RecipeLine::Text, line, lineLabel, indent});
}

std::string listOfFaces(const std::vector<int>& faces) {
  std::string text;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    // Faces 6, 5 and 4 give "6, 5 and 4".
    if (i > 0) text += i + 1 == faces.size() ? " and " : ", ";
    text += std::to_string(faces[i]);
  }
  return text;
}

std::string joiningStep(int pieceCount) {
  const std::string last = pieceLetter(pieceCount - 1);
  if (pieceCount == 2) {
    return "Join the two pieces, fronts up: glue tab B, grey side up, under the edge marked B. "
           "Keep tab A for the end.";
  }
  return "Join the pieces in turn, fronts up: glue tab B, grey side up, under the edge marked B, "
         "and so on to tab " +
         last + ". Keep tab A for the end.";
}

// How one pair is folded, said so that it can be done without knowing why:
// the faces that carry the number meet, and the drawings show the way.
constexpr const char* howToFoldAPair =
    "Lay the band fronts up and look along it from the left for two neighbours that both show "
    "the number on top, or both underneath. On top: fold the right one over onto the left one "
    "(in the step drawings, a solid arrow above). Underneath: fold it under the left one (a "
    "dashed arrow below). Either way the two faces with the number meet and hide it. The rest of the band "
    "turns over with the fold; go on to the right from there. Each pair becomes a pile, and a "
    "pile folds like a triangle, by the numbers on its outsides.";

// Expects at least one folded face, so order 3 skips this step. Each face takes three folds, and
// each fold leaves one pile fewer: order 6 goes from 18 triangles by 3 * 3 folds to 9 piles.
std::string foldingStep(const FoldingPlan& plan, int n) {
  if (plan.faceOrder.size() == 1) {
    return format("Fold away the number %d, in three pairs. %s %d triangles become 9 piles.",
                  plan.faceOrder[0], howToFoldAPair, 3 * n);
  }
  const std::string faces = listOfFaces(plan.faceOrder);
  const std::string order = plan.highestFirst ? "from the highest down" : "in exactly this order";
  return format(
      "Fold away the numbers %s, %s: one number at a time, three pairs each, until it shows "
      "nowhere. %s %d triangles become 9 piles.",
      faces.c_str(), order.c_str(), howToFoldAPair, 3 * n);
}

// Where layers lie between the band's ends, the tab has to go round them.
std::string roundTheLayers(const Hexagon& h) {
  const int layers = h.layersBetween();
  if (layers == 0) return "";
  // Starts with a blank because hexagonStep sets it straight after a full stop.
  return format(
      " %d layer%s of the band lie%s between the two triangles marked A: take tab A round %s, "
      "between the layers, to reach that face.",
      layers, layers == 1 ? "" : "s", layers == 1 ? "s" : "", layers == 1 ? "it" : "them");
}

// The pairs match foldIntoHexagon, which first moves pile 1 to the end and then folds at 7, 4 and
// 1, counted from 0. Position 4 there is the 6th and 7th pile of the band as it lies, position 1
// the 3rd and 4th. Position 7 is the 9th pile and the 1st, the joint that tab A closes.
std::string hexagonStep(const RecipeSubject& t, int n) {
  const Hexagon& h = t.plan.hexagon;
  const std::string piles = n == 3 ? "The 9 triangles show" : "The 9 piles left show";
  const std::string things = n == 3 ? "triangles" : "piles";
  return format(
      "%s only 1, 2 and 3. Fold the 6th and 7th %s together so that their faces showing %d "
      "meet, then the 3rd and 4th: over where both show it on top, under where both show it "
      "underneath, as the drawing's arrows show. The ends of the band, marked A, then lie on "
      "each other. Close the band: glue the grey side of tab A "
      "onto face %d of the other triangle marked A.%s The hexagon shows %d on one side and %d on "
      "the other; flex it to find all %d faces.",
      piles.c_str(), things.c_str(), h.hidden, t.closingFace, roundTheLayers(h).c_str(), h.top, h.bottom, n);
}

}  // namespace

std::vector<RecipeLine> foldingRecipe(const RecipeSubject& t, int pieceCount) {
  const int n = t.map.order;
  const double width = t.options.paperSize().widthMm - 2 * pageMarginMm;
  std::vector<RecipeLine> lines;
  // A map beyond the catalogue is named by its code already.
  const std::string code = format("%" PRIo64, t.map.code);
  // The blank after the code matters: without it, code 12 would also match an identity that starts
  // with 123.
  const bool named = t.map.identity.rfind(code + " ", 0) == 0 || t.map.identity == code;
  lines.push_back({RecipeLine::Title,
                   "Hexaflexagon " + t.map.identity + (named ? "" : ": " + code),
                   {},
                   0});
  addWrapped(
      lines, "",
      format("Strip %s%s; %d triangles in %d piece%s; side %g mm on %s paper.",
             t.stripDigits.c_str(), t.map.normalise ? " (normalised)" : "", 3 * n, pieceCount,
             pieceCount == 1 ? "" : "s", t.options.sideMm, t.options.paperSize().name),
      width);
  lines.push_back({RecipeLine::ScaleBar,
                   format("Print at actual size (100%%): this bar must measure %g mm.", scaleBarMm),
                   {},
                   0});

  // firstFoldingStep counts on this order: print, cut, join if there are several pieces, then
  // fold. A step added before the folding must be counted there too.
  std::vector<std::string> steps;
  steps.push_back(
      "Print both sides, flipping on the long edge. Or print the fronts and the backs on "
      "separate sheets and glue each back to its front, matching the corner marks.");
  steps.push_back("Cut along the solid lines. Crease every dashed line both ways.");
  if (pieceCount > 1) steps.push_back(joiningStep(pieceCount));
  if (t.plan.found) {
    if (n > 3) steps.push_back(foldingStep(t.plan, n));
    steps.push_back(hexagonStep(t, n));
  } else {
    steps.push_back("No way to fold this strip was found.");
  }
  for (std::size_t i = 0; i < steps.size(); ++i) {
    addWrapped(lines, format("%zu.", i + 1), steps[i], width);
  }
  return lines;
}

int firstFoldingStep(int pieceCount) { return pieceCount > 1 ? 4 : 3; }

double recipeLineHeight(const RecipeLine& line) {
  switch (line.kind) {
    case RecipeLine::Title:
      return recipeTitleMm * 1.6;
    case RecipeLine::ScaleBar:
      return recipeTextMm * 3;
    case RecipeLine::Text:
      break;
  }
  // Gives 4.64 mm for a text line, against 7.2 for the title and 9.6 for the scale bar.
  return recipeTextMm * 1.45;
}

// Needs the lines as wrapped: a step broken over three lines adds 3 * 4.64 = 13.92 mm.
double recipeHeight(const std::vector<RecipeLine>& lines) {
  double height = 0;
  for (const RecipeLine& line : lines) height += recipeLineHeight(line);
  return height + pieceGapMm;
}
