#pragma once
#include <cstddef>
#include <string_view>

#include "platform/core/math.hpp"

namespace tt {

enum class TextAlign { Left, Center, Right };

// A drawing surface in window pixels, origin top-left, y down. Backends implement the three primitives;
// the shape helpers in painter.hpp build everything else from triangles.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual void clear(Color c) = 0;
  // n vertices, a multiple of 3; one colour per vertex.
  virtual void triangles(const Vec2* pts, const Color* colors, std::size_t n) = 0;
  // Text in UTF-8 at pixel size px; pos is the top-left corner for Left, top-centre for Center, top-right for Right.
  virtual void text(std::string_view utf8, Vec2 pos, float px, Color c, TextAlign align, bool bold) = 0;
  virtual Vec2 measureText(std::string_view utf8, float px, bool bold) = 0;
  // Restrict drawing to a rectangle (pixels); an empty rectangle (w <= 0) removes the clip.
  virtual void clip(float x, float y, float w, float h) = 0;
};

// A canvas that draws nothing: the headless frame loop without screenshots.
class NullCanvas final : public Canvas {
 public:
  NullCanvas(int w, int h) : w_(w), h_(h) {}
  int width() const override { return w_; }
  int height() const override { return h_; }
  void clear(Color) override {}
  void triangles(const Vec2*, const Color*, std::size_t) override {}
  void text(std::string_view, Vec2, float, Color, TextAlign, bool) override {}
  Vec2 measureText(std::string_view s, float px, bool) override {
    return {static_cast<float>(s.size()) * px * 0.5f, px * 1.2f};
  }
  void clip(float, float, float, float) override {}

 private:
  int w_, h_;
};

}  // namespace tt
