#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/render/canvas.hpp"

namespace tt {

enum class TextVAlign { Top, Middle, Bottom };

// A UTF-8 label laid out inside its RectTransform: word-wrapped (or split on '\n' only), aligned, with an
// optional soft shadow. Sizes are reference pixels.
class Text : public ComponentOf<Text> {
  TT_COMPONENT(Text)
  std::string text;
  float fontSize = 28;
  Color color{240, 240, 240, 255};
  TextAlign alignment = TextAlign::Center;
  TextVAlign verticalAlignment = TextVAlign::Middle;
  bool bold = false;
  bool wrap = true;
  // Shrinks the size (down to minFontSize) until the text fits its rectangle.
  bool autoShrink = false;
  float minFontSize = 12;
  float lineSpacing = 1.0f;
  bool shadow = true;
  Color shadowColor{0, 0, 0, 150};
  Vec2 shadowOffset{1.5f, -1.5f};
  // Labels do not take touches unless asked to.
  bool raycastTarget = false;

  // The lines as laid out for a width in window pixels at a pixel size; cached until any input changes.
  struct Layout {
    std::vector<std::string> lines;
    float px = 0;          // pixel size actually used (after shrinking)
    float lineHeight = 0;  // window pixels
  };
  const Layout& layout(Canvas& canvas, float widthPx, float heightPx, float pxSize) const;

  // Writes a number, or "a/b", in the shortest form (formatFloat's). Formats only when the numbers differ
  // from the last ones written this way or the text was changed since: labels are set every frame.
  void setNumber(float v);
  void setRatio(float a, float b);

 private:
  struct Written {
    int count = 0;  // numbers in it: 0 none yet, 1 or 2
    float a = 0, b = 0;
    std::string text;
  };
  void setNumbers(int count, float a, float b);
  Written written_;
  struct CacheKey {
    std::string text;
    float width = -1, height = -1, px = -1, minPx = -1, spacing = 0;
    bool bold = false, wrap = false, shrink = false;
    const Canvas* canvas = nullptr;
  };
  mutable CacheKey key_;
  mutable Layout layout_;
};

namespace ui {
// Breaks UTF-8 text into lines no wider than maxWidth (window pixels) at pixel size px: at spaces, at '\n',
// and inside a word only when the word alone is too wide (never inside a multi-byte character).
void wrapText(Canvas& canvas, std::string_view text, float px, bool bold, float maxWidth, bool wrap,
              std::vector<std::string>& out);
}  // namespace ui

}  // namespace tt
