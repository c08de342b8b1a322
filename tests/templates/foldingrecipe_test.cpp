#include "templates/foldingrecipe.h"

#include <gtest/gtest.h>

#include "templatecases.h"

namespace {

// The recipe as one text, its lines joined with blanks.
std::string recipeText(const FoldingTemplate& t) {
  std::string text;
  for (const RecipeLine& line : t.recipe)
    text += (line.label.empty() ? "" : line.label + " ") + line.text + " ";
  return text;
}

const MapCase& cataloguedMap(const std::string& identity) {
  for (const MapCase& m : cataloguedMaps(12)) {
    if (m.identity == identity) return m;
  }
  throw std::runtime_error("no map " + identity);
}

void expectIn(const std::string& text, const std::string& part) {
  EXPECT_NE(text.find(part), std::string::npos) << "no \"" << part << "\" in: " << text;
}

}  // namespace

TEST(FoldingRecipe, TheTrihexaflexagonFoldsIntoItsHexagonAtOnce) {
  const FoldingTemplate t =
      makeFoldingTemplate(templateMapOf(cataloguedMap("#1 (n=3 #1)"), false), {});
  ASSERT_EQ(t.recipe[0].kind, RecipeLine::Title);
  EXPECT_EQ(t.recipe[0].text, "Hexaflexagon #1 (n=3 #1): 0");
  const std::string text = recipeText(t);
  expectIn(text, "Strip 101; 9 triangles in 1 piece; side 40 mm on A4 paper.");
  expectIn(text, "this bar must measure 50 mm");
  expectIn(text,
           "3. The 9 triangles show only 1, 2 and 3. Fold the 6th and 7th triangles together so "
           "that their faces showing 1 meet, then the 3rd and 4th");
  expectIn(text, "glue the grey side of tab A onto face 1 of the other triangle marked A");
  expectIn(text,
           "The hexagon shows 2 on one side and 3 on the other; flex it to find all 3 faces.");
  EXPECT_EQ(text.find("Join"), std::string::npos);
  EXPECT_EQ(text.find("Fold away"), std::string::npos);
}

// A map beyond the catalogue is named by its code, which the title then
// does not repeat.
TEST(FoldingRecipe, AMapNamedByItsCodeIsNotNamedTwice) {
  auto map = templateMapOf(cataloguedMap("#10 (n=7 #4)"), false);
  map.identity = "66264 (n=7)";
  EXPECT_EQ(makeFoldingTemplate(map, {}).recipe[0].text, "Hexaflexagon 66264 (n=7)");
}

// The first map that normalisation changes: its band is cut two triangles
// on, so that no pair lies across the glue joint and the band's ends meet
// with nothing between them: the closing tab goes onto a face in reach.
TEST(FoldingRecipe, ANormalisedStripFoldsFromItsOwnCut) {
  const FoldingTemplate t =
      makeFoldingTemplate(templateMapOf(cataloguedMap("#10 (n=7 #4)"), true), {30, 1});
  EXPECT_EQ(t.recipe[0].text, "Hexaflexagon #10 (n=7 #4): 66264");
  EXPECT_EQ(t.plan.band.cut, 2);
  const std::string text = recipeText(t);
  expectIn(text, "Strip 1101011 (normalised); 21 triangles in");
  expectIn(text, "side 30 mm on Letter paper.");
  expectIn(text, "Fold away the numbers 7, 6, 5 and 4, from the highest down:");
  expectIn(text, "21 triangles become 9 piles.");
  expectIn(text, "glue the grey side of tab A onto face 1 of the other triangle marked A");
}

// Where layers lie over the first triangle as the band closes, the recipe
// says how many, and that tab A goes round them.
TEST(FoldingRecipe, TabAGoesRoundTheLayersBetweenTheEnds) {
  for (const MapCase& m : cataloguedMaps(12)) {
    const FoldingTemplate t = makeFoldingTemplate(templateMapOf(m, false), {});
    const int layers = t.plan.hexagon.layersBetween();
    if (layers == 0) continue;
    const std::string text = recipeText(t);
    expectIn(text, std::to_string(layers) + (layers == 1 ? " layer of the band lies" :
                                                           " layers of the band lie"));
    expectIn(text, "take tab A round");
    return;
  }
  FAIL() << "every band closes with nothing between its ends";
}
