/*
 * Turns a label's string into lines at a pixel size that suits its rectangle, and caches the
 * result. layout() calls ui::wrapText, which splits at newlines and passes each paragraph to a
 * greedy word wrapper that measures on the canvas; with autoShrink this repeats at smaller sizes.
 * Number labels have a cache of their own in front, so writing the same numbers again leaves the
 * text, and with it the layout key, unchanged.
 */
#include "platform/ui/text.hpp"

#include <algorithm>
#include <cstring>

#include "platform/ui/ui_fields.hpp"

namespace tt {

void Text::reflect(TypeBuilder<Text>& b) {
  b.field("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .field("color", &Text::color)
      .field("alignment", &Text::alignment)
      .field("verticalAlignment", &Text::verticalAlignment)
      .field("bold", &Text::bold)
      .field("wrap", &Text::wrap)
      .field("autoShrink", &Text::autoShrink)
      .field("minFontSize", &Text::minFontSize)
      .field("lineSpacing", &Text::lineSpacing)
      .field("shadow", &Text::shadow)
      .field("shadowColor", &Text::shadowColor)
      .field("shadowOffset", &Text::shadowOffset)
      .field("raycastTarget", &Text::raycastTarget);
}
TT_REGISTER(Text)

namespace ui {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx, so a character starts wherever this is false.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The longest prefix of a word (whole characters, at least one) that fits maxWidth.
size_t fittingPrefix(Canvas& canvas, std::string_view word, float px, bool bold, float maxWidth) {
  size_t best = 0;
  size_t i = 0;
  while (i < word.size()) {
    size_t next = i + 1;
    while (next < word.size() && isContinuation(static_cast<unsigned char>(word[next]))) ++next;
    // The first character is taken without measuring, so the result is at least one character and
    // the caller's cutting loop always makes progress.
    if (best > 0 && canvas.measureText(word.substr(0, next), px, bold).x > maxWidth) break;
    best = next;
    i = next;
  }
  return best;
}

void wrapParagraph(Canvas& canvas, std::string_view para, float px, bool bold, float maxWidth,
                   std::vector<std::string>& out) {
  std::string line;
  size_t pos = 0;
  while (pos < para.size()) {
    size_t end = para.find(' ', pos);
    if (end == std::string_view::npos) end = para.size();
    std::string_view word = para.substr(pos, end - pos);
    pos = end + 1;
    // Neighbouring spaces give empty words; dropping them removes repeated, leading and trailing
    // spaces from wrapped text.
    if (word.empty()) continue;
    std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (canvas.measureText(candidate, px, bold).x <= maxWidth) {
      line = std::move(candidate);
      continue;
    }
    if (!line.empty()) out.push_back(std::move(line));
    line.clear();
    // A word wider than the whole line is cut between characters.
    while (!word.empty() && canvas.measureText(word, px, bold).x > maxWidth) {
      size_t cut = fittingPrefix(canvas, word, px, bold, maxWidth);
      out.emplace_back(word.substr(0, cut));
      word.remove_prefix(cut);
    }
    // The rest of a cut word opens the next line, and later words may still join it.
    line = std::string(word);
  }
  // Pushed even when empty, so a blank paragraph keeps its line.
  out.push_back(std::move(line));
}

}  // namespace

void wrapText(Canvas& canvas, std::string_view text, float px, bool bold, float maxWidth, bool wrap,
              std::vector<std::string>& out) {
  out.clear();
  size_t pos = 0;
  // "a\n\nb" gives "a", "" and "b"; empty text gives one empty line.
  while (true) {
    size_t nl = text.find('\n', pos);
    std::string_view para = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    if (wrap && maxWidth > 0)
      wrapParagraph(canvas, para, px, bold, maxWidth, out);
    else
      out.emplace_back(para);
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
}

}  // namespace ui

namespace {
// Comparing bits lets a NaN match itself, which == would not, and tells 0 from -0.
bool sameBits(float x, float y) { return std::memcmp(&x, &y, sizeof x) == 0; }
}  // namespace

void Text::setNumbers(int count, float a, float b) {
  // The text is compared too, so a direct write to it since the last call forces a new format.
  if (written_.count == count && sameBits(written_.a, a) && (count < 2 || sameBits(written_.b, b)) &&
      text == written_.text)
    return;
  char buf[32];
  std::size_t n = formatFloatTo(a, buf);
  text.assign(buf, n);
  if (count == 2) {
    text += '/';
    n = formatFloatTo(b, buf);
    text.append(buf, n);
  }
  written_.count = count;
  written_.a = a;
  written_.b = b;
  written_.text = text;
}

void Text::setNumber(float v) { setNumbers(1, v, 0); }
void Text::setRatio(float a, float b) { setNumbers(2, a, b); }

// The reference points at the one cached layout, which the next call with other inputs overwrites.
const Text::Layout& Text::layout(Canvas& canvas, float widthPx, float heightPx, float pxSize) const {
  float s = fontSize > 0 ? pxSize / fontSize : 1.0f;
  // Compared field by field so that an unchanged label costs no allocation.
  if (key_.text == text && key_.width == widthPx && key_.height == heightPx && key_.px == pxSize &&
      key_.minPx == minFontSize * s && key_.spacing == lineSpacing && key_.bold == bold && key_.wrap == wrap &&
      key_.shrink == autoShrink && key_.canvas == &canvas)
    return layout_;
  key_ = {text, widthPx, heightPx, pxSize, minFontSize * s, lineSpacing, bold, wrap, autoShrink, &canvas};
  float px = pxSize;
  // A minimum above the requested size must not enlarge the text, so the smaller of the two is the
  // floor.
  float minPx = std::min(pxSize, minFontSize * s);
  for (;;) {
    ui::wrapText(canvas, text, px, bold, widthPx, wrap, layout_.lines);
    layout_.px = px;
    layout_.lineHeight = canvas.measureText("Ag", px, bold).y * lineSpacing;
    // At the floor the lines are kept even if they do not fit, which ends the loop.
    if (!autoShrink || px <= minPx) break;
    bool fits = layout_.lineHeight * static_cast<float>(layout_.lines.size()) <= heightPx;
    for (auto& l : layout_.lines)
      if (canvas.measureText(l, px, bold).x > widthPx) fits = false;
    if (fits) break;
    px = std::max(minPx, px * 0.9f);
  }
  return layout_;
}

}  // namespace tt
