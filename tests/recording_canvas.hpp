#pragma once
// A canvas that keeps every triangle it is given, so a test can measure what a drawing produced.
#include <string_view>
#include <vector>

#include "platform/render/canvas.hpp"

namespace tt::testing {

class RecordingCanvas final : public Canvas {
 public:
  int width() const override { return 1920; }
  int height() const override { return 1080; }
  void clear(Color) override {}
  void triangles(const Vec2* pts, const Color* colors, std::size_t n) override {
    pts_.insert(pts_.end(), pts, pts + n);
    colors_.insert(colors_.end(), colors, colors + n);
  }
  void text(std::string_view, Vec2, float, Color, TextAlign, bool) override {}
  Vec2 measureText(std::string_view s, float px, bool) override { return {static_cast<float>(s.size()) * px, px}; }
  void clip(float, float, float, float) override {}

  std::vector<Vec2> pts_;  // canvas space
  std::vector<Color> colors_;
};

}  // namespace tt::testing
