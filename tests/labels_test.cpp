// Labels written every frame by the stats: numbers in the shortest form, formatted only when they change.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/ui/labels.hpp"
#include "platform/ui/text.hpp"
#include "test_support.hpp"

namespace tt {
namespace {

TEST(Labels, NumbersReadAsPrintfsShortestFormAndAreRewrittenAfterAnotherWriter) {
  testing::TestEngine f([](Scene& s) { s.create("Label").addComponent<Text>(); });
  Ref<Text> label = f.scene().find("Label")->getComponent<Text>();
  for (float v : {96.5f, -0.0f, 4.983246f, 1e-5f, 123456789.0f, -3.25f, 0.1f, 1.0f / 3.0f}) {
    char printed[32];
    std::snprintf(printed, sizeof printed, "%.7g", static_cast<double>(v));
    setLabel(label, v);
    EXPECT_EQ(label->text, v == 0 ? "0" : printed);
    EXPECT_EQ(formatFloat(v), label->text);
  }
  setLabel(label, ratioText(95, 100));
  EXPECT_EQ(label->text, "95/100");
  EXPECT_EQ(std::string(ratioText(0.5f, 2)), "0.5/2");
  label->text = "typed elsewhere";
  setLabel(label, ratioText(95, 100));
  EXPECT_EQ(label->text, "95/100") << "the same numbers, but the text had changed";
  setLabel(label, 95.0f);
  EXPECT_EQ(label->text, "95");
  setLabel(Ref<Text>{}, 1.0f);  // a missing widget is skipped
}

}  // namespace
}  // namespace tt
