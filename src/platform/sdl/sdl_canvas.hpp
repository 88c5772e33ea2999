#pragma once
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/canvas.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
typedef struct _TTF_Font TTF_Font;

namespace tt::sdl {

// Canvas over an SDL_Renderer. Triangles go through SDL_RenderGeometry with alpha blending; text is rendered
// with SDL_ttf (DejaVu Sans) once per string and size and kept as a texture in a bounded LRU cache, tinted
// per draw, so a string redrawn every frame creates no texture.
class SdlCanvas final : public Canvas {
 public:
  // Opens the fonts; on failure returns null and fills error. The renderer must outlive the canvas.
  static std::unique_ptr<SdlCanvas> create(SDL_Renderer* renderer, std::string& error);
  // The game's own font (DejaVu Sans, regular and bold) from its assets, read once per asset root; null
  // with a message naming the file that cannot be read.
  struct FontFiles {
    std::string regular, bold;
  };
  static std::shared_ptr<const FontFiles> readFonts(std::string& error);
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  int width() const override;
  int height() const override;
  void clear(Color c) override;
  void triangles(const Vec2* pts, const Color* colors, std::size_t n) override;
  void text(std::string_view utf8, Vec2 pos, float px, Color c, TextAlign align, bool bold) override;
  Vec2 measureText(std::string_view utf8, float px, bool bold) override;
  void clip(float x, float y, float w, float h) override;

  std::size_t cachedTextCount() const { return lru_.size(); }
  std::size_t texturesCreated() const { return texturesCreated_; }
  static constexpr std::size_t kMaxCachedTexts = 768;
  static constexpr std::size_t kMaxCachedBytes = 48u << 20;

 private:
  struct CachedText {
    std::string key;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  explicit SdlCanvas(SDL_Renderer* renderer);
  TTF_Font* font(int px, bool bold);
  const CachedText* line(std::string_view utf8, int px, bool bold);
  void evict();
  static int sizeBucket(float px);

  SDL_Renderer* renderer_;
  std::shared_ptr<const FontFiles> fonts_;    // the faces below read from these bytes
  std::unordered_map<int, TTF_Font*> faces_;  // key: px * 2 + bold
  std::list<CachedText> lru_;                 // most recent first
  std::unordered_map<std::string, std::list<CachedText>::iterator> index_;
  std::size_t cachedBytes_ = 0;
  std::size_t texturesCreated_ = 0;
  std::vector<SDL_Vertex> vertices_;
  bool ttfStarted_ = false;
};

}  // namespace tt::sdl
