#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalogue.h"
#include "forms/quorvane3.h"
#include "mapview/drawmap.h"
#include "mapviewtest.h"

namespace {

using platform::clBlue;
using platform::clGreen;
using platform::clRed;
using platform::clSilver;
using platform::clWhite;

class FaceLabels : public MapViewTest {
 protected:
  void SetUp() override {
    MapViewTest::SetUp();
    generate(8);
    fparameters->sfaces.setChecked(true);
  }

  // The labels in drawing order: text, disc colour, disc centre.
  struct Label {
    std::string text;
    platform::Color colour;
    Point centre;
    bool operator==(const Label&) const = default;
  };
  std::vector<Label> labels() const {
    std::vector<Label> result;
    const auto ellipses = recorder->only("ellipse");
    const auto texts = recorder->only("textOut");
    // The label discs come after the nodes and the start marker, one per text.
    const std::size_t firstDisc = ellipses.size() - texts.size();
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const auto& disc = ellipses[firstDisc + i];
      EXPECT_EQ(disc.pen.color, disc.brush.color);
      EXPECT_EQ(texts[i].brush.color, disc.brush.color);
      EXPECT_EQ(texts[i].font.color, clWhite);
      result.push_back({texts[i].text,
                        disc.brush.color,
                        {(disc.args[0] + disc.args[2]) / 2, (disc.args[1] + disc.args[3]) / 2}});
    }
    return result;
  }
};

TEST_F(FaceLabels, OrderThreeHasOneFacePerCornerAndArrowheadsAlongTheWalk) {
  draw(1, 10, 90, 10, 90);
  EXPECT_EQ(labels(),
            (std::vector<Label>{
                {"3", clBlue, {63, 56}}, {"1", clBlue, {10, 56}}, {"2", clRed, {37, 10}}}));

  // The first arrowhead: tip three fifths along origin -> entry 2, barbs trailing back.
  std::vector<RecordingCanvas::Call> silver;
  for (const auto& call : recorder->calls) {
    if ((call.op == "moveTo" || call.op == "lineTo") && call.pen.color == clSilver) {
      silver.push_back(call);
    }
  }
  ASSERT_EQ(silver.size(), 12u);  // two barbs on each of the three segments
  EXPECT_EQ(silver[0].args, (std::vector<int>{52, 37}));
  EXPECT_EQ(silver[1].args, (std::vector<int>{52, 26}));
  EXPECT_EQ(silver[2].args, (std::vector<int>{52, 37}));
  EXPECT_EQ(silver[3].args, (std::vector<int>{42, 31}));

  // Discs are sized from the text and the text is centred on the point.
  const auto texts = recorder->only("textOut");
  const auto discs = recorder->only("ellipse");
  platform::Canvas& c = *canvas;
  c.font = fparameters->FontDialog1.font;
  const int w = c.textWidth("3");
  const int h = c.textHeight("3");
  const int r = std::max(w / 2 + 4, h / 2 + 1);
  EXPECT_EQ(discs[discs.size() - 3].args, (std::vector<int>{63 - r, 56 - r, 63 + r, 56 + r}));
  EXPECT_EQ(texts[0].args, (std::vector<int>{63 - w / 2, 56 - h / 2}));

  // On the image: a blue disc around white digits, a red one at the start.
  EXPECT_EQ(canvas->pixel(63 + r - 2, 56), clBlue);
  EXPECT_EQ(canvas->pixel(37 - r + 2, 10), clRed);
  int white = 0;
  for (int x = 63 - w / 2; x < 63 - w / 2 + w; ++x) {
    for (int y = 56 - h / 2; y < 56 - h / 2 + h; ++y) white += canvas->pixel(x, y) == clWhite;
  }
  EXPECT_GT(white, 5);
}

TEST_F(FaceLabels, OrderFourGrowsTheSequenceAndRepeatsTheSharedPoint) {
  draw(2, 10, 90, 10, 90);
  EXPECT_EQ(labels(), (std::vector<Label>{{"3", clGreen, {50, 45}},
                                          {"4", clBlue, {90, 45}},
                                          {"2", clBlue, {70, 79}},
                                          {"3", clGreen, {50, 45}},
                                          {"1", clBlue, {10, 45}},
                                          {"2", clRed, {30, 10}}}));
}

TEST_F(FaceLabels, OrderEightGathersTwoFacesAtTheStart) {
  draw(11, 10, 400, 10, 400);
  const auto all = labels();
  ASSERT_EQ(all.size(), 18u);
  EXPECT_EQ(all[18 - 1 - 12].text, "8");  // entry 12 passes the start point
  EXPECT_EQ(all[18 - 1 - 12].centre, all.back().centre);
  EXPECT_EQ(all.back().text, "8,2");
  EXPECT_EQ(all.back().colour, clRed);
}

TEST_F(FaceLabels, ACrowdedPointKeepsEveryDistinctFace) {
  // Not a catalogued map: a walk that comes back to its start with a new face
  // eight times. Its label must hold all of them.
  generate(13);
  const int slot = programCatalogue().orderLast[12] + 1;
  const MapCode saved = programCatalogue().mapTable[slot];
  programCatalogue().mapTable[slot] = 017607617616;
  draw(slot, 10, 700, 10, 700);
  programCatalogue().mapTable[slot] = saved;
  EXPECT_EQ(labels().back().text, "2,9,6,13,10,19,16,22");
}

TEST_F(FaceLabels, SwitchedOffThereAreNoArrowheadsAndNoLabels) {
  fparameters->sfaces.setChecked(false);
  draw(11, 10, 400, 10, 400);
  EXPECT_TRUE(recorder->only("textOut").empty());
  for (const auto& call : recorder->calls) EXPECT_NE(call.pen.color, clSilver);
}

}  // namespace
