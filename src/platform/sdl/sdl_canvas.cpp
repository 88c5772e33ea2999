/*
 * Draws triangles and text through an SDL renderer. Creation picks the first folder holding the
 * regular font and proves that it opens. Text is split at newlines, and each line becomes a white
 * texture kept in a list ordered by last use, with an index from key to list node. The list, the
 * index and the byte count describe the same entries and must change together. Drawing tints the
 * texture, while measuring asks the font directly and creates none.
 */
#include "platform/sdl/sdl_canvas.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace tt::sdl {

namespace {

constexpr int kMinPx = 4;
constexpr int kMaxPx = 400;

bool fileReadable(const std::string& path) {
  // SDL_RWFromFile also reads Android assets, which a plain fopen cannot.
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return false;
  SDL_RWclose(rw);
  return true;
}

// Listed by priority: the environment variable wins, then the build's data folder, then a relative
// folder, then system folders.
std::vector<std::string> fontDirs() {
  std::vector<std::string> dirs;
  if (const char* env = SDL_getenv("TT_FONT_DIR"); env && *env) dirs.emplace_back(env);
#ifdef TT_DATA_DIR
  dirs.emplace_back(std::string(TT_DATA_DIR) + "/fonts");
#endif
  dirs.emplace_back("fonts");
  dirs.emplace_back("/usr/share/fonts/truetype/dejavu");
  dirs.emplace_back("/usr/share/fonts/dejavu");
  return dirs;
}

// Calls f for each piece between newlines, empty ones included: "a\n" gives "a" and "", and an
// empty string gives one empty piece.
template <class F>
void forEachLine(std::string_view s, F&& f) {
  std::size_t start = 0;
  while (true) {
    std::size_t nl = s.find('\n', start);
    f(s.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}

std::unique_ptr<SdlCanvas> SdlCanvas::create(SDL_Renderer* renderer, std::string& error) {
  std::unique_ptr<SdlCanvas> canvas(new SdlCanvas(renderer));
  std::string tried;
  for (const std::string& dir : fontDirs()) {
    std::string regular = dir + "/DejaVuSans.ttf", bold = dir + "/DejaVuSans-Bold.ttf";
    if (fileReadable(regular)) {
      canvas->regularPath_ = regular;
      // Without a bold file, bold text uses the regular face rather than failing.
      canvas->boldPath_ = fileReadable(bold) ? bold : regular;
      break;
    }
    tried += (tried.empty() ? "" : ", ") + dir;
  }
  if (canvas->regularPath_.empty()) {
    error = "Font DejaVuSans.ttf not found (looked in " + tried +
            "); install fonts-dejavu-core or set TT_FONT_DIR to a folder holding DejaVuSans.ttf";
    return nullptr;
  }
  if (TTF_Init() != 0) {
    error = std::string("SDL_ttf failed to start: ") + TTF_GetError();
    return nullptr;
  }
  // Set only after TTF_Init succeeds, so the destructor, which also runs on the failed returns
  // here, calls TTF_Quit only when needed.
  canvas->ttfStarted_ = true;
  // Opening one size now reports a broken font file at startup; the font stays cached for later
  // use.
  if (!canvas->font(16, false)) {
    error = "Cannot open font " + canvas->regularPath_ + ": " + TTF_GetError();
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  return canvas;
}

SdlCanvas::~SdlCanvas() {
  for (CachedText& t : lru_) SDL_DestroyTexture(t.texture);
  // Fonts must be closed before TTF_Quit shuts the library down.
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
  if (ttfStarted_) TTF_Quit();
}

// Asked of the renderer on each call, so a resized output shows at once.
int SdlCanvas::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlCanvas::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void SdlCanvas::clear(Color c) {
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void SdlCanvas::triangles(const Vec2* pts, const Color* colors, std::size_t n) {
  // Drops an incomplete last triangle: 7 points draw as 6.
  n -= n % 3;
  if (n == 0) return;
  vertices_.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    vertices_[i].position = {pts[i].x, pts[i].y};
    vertices_[i].color = {colors[i].r, colors[i].g, colors[i].b, colors[i].a};
    vertices_[i].tex_coord = {0, 0};
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(n), nullptr, 0);
}

// Rounds to a whole pixel size so nearby sizes share fonts and textures: 12.4 becomes 12, 2
// becomes 4 and 900 becomes 400. Zero, negative and NaN sizes give 0, which callers treat as
// nothing to draw.
int SdlCanvas::sizeBucket(float px) {
  if (!(px > 0)) return 0;
  return std::clamp(static_cast<int>(std::lround(px)), kMinPx, kMaxPx);
}

TTF_Font* SdlCanvas::font(int px, bool bold) {
  // Size 16 gives 32 for regular and 33 for bold, so the keys never collide.
  int key = px * 2 + (bold ? 1 : 0);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), px);
  if (!f) return nullptr;
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  fonts_[key] = f;
  return f;
}

// Returns the texture for one line, from the cache or newly rendered, or null on failure. The
// pointer is good only until a later call evicts the entry, so use it at once.
const SdlCanvas::CachedText* SdlCanvas::line(std::string_view utf8, int px, bool bold) {
  std::string key;
  key.reserve(utf8.size() + 8);
  key += std::to_string(px);
  // The letter also ends the number, so size and text cannot run together: bold "5" at 16 is
  // "16b5".
  key += bold ? 'b' : 'r';
  key += utf8;
  if (auto it = index_.find(key); it != index_.end()) {
    // Splicing moves the node to the front without invalidating iterators, so the index stays
    // correct.
    lru_.splice(lru_.begin(), lru_, it->second);
    return &*it->second;
  }
  TTF_Font* f = font(px, bold);
  if (!f) return nullptr;
  // White glyphs, tinted per draw with colour and alpha modulation.
  std::string text(utf8);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  CachedText entry{std::move(key), texture, surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  ++texturesCreated_;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Counts four bytes per pixel, so a 200 by 20 line adds 16000. evict() must subtract by the same
  // formula.
  cachedBytes_ += static_cast<std::size_t>(entry.w) * static_cast<std::size_t>(entry.h) * 4;
  lru_.push_front(std::move(entry));
  // Indexed after the push, because the iterator must point at the node in the list.
  index_[lru_.front().key] = lru_.begin();
  evict();
  return &lru_.front();
}

void SdlCanvas::evict() {
  // The newest entry always stays, even if it alone exceeds the byte budget.
  while (lru_.size() > 1 && (lru_.size() > kMaxCachedTexts || cachedBytes_ > kMaxCachedBytes)) {
    CachedText& old = lru_.back();
    cachedBytes_ -= static_cast<std::size_t>(old.w) * static_cast<std::size_t>(old.h) * 4;
    SDL_DestroyTexture(old.texture);
    // The key lives in the node, so the index entry has to go before the node does.
    index_.erase(old.key);
    lru_.pop_back();
  }
}

void SdlCanvas::text(std::string_view utf8, Vec2 pos, float px, Color c, TextAlign align, bool bold) {
  int size = sizeBucket(px);
  if (size == 0 || utf8.empty() || c.a == 0) return;
  TTF_Font* f = font(size, bold);
  if (!f) return;
  const int skip = TTF_FontLineSkip(f);
  float y = std::round(pos.y);
  forEachLine(utf8, [&](std::string_view ln) {
    if (!ln.empty()) {
      if (const CachedText* t = line(ln, size, bold)) {
        float x = pos.x;
        if (align == TextAlign::Center) x -= static_cast<float>(t->w) * 0.5f;
        if (align == TextAlign::Right) x -= static_cast<float>(t->w);
        SDL_FRect dst{std::round(x), y, static_cast<float>(t->w), static_cast<float>(t->h)};
        SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t->texture, c.a);
        SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
      }
    }
    // Empty lines and lines that failed to render still take up their height.
    y += static_cast<float>(skip);
  });
}

Vec2 SdlCanvas::measureText(std::string_view utf8, float px, bool bold) {
  int size = sizeBucket(px);
  if (size == 0 || utf8.empty()) return {};
  TTF_Font* f = font(size, bold);
  if (!f) return {};
  int widest = 0, lines = 0;
  forEachLine(utf8, [&](std::string_view ln) {
    ++lines;
    if (ln.empty()) return;
    int w = 0, h = 0;
    std::string s(ln);
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) == 0) widest = std::max(widest, w);
  });
  // The last line adds its full height, the others the line spacing: with height 20 and spacing
  // 22, three lines measure 64.
  int height = TTF_FontHeight(f) + (lines - 1) * TTF_FontLineSkip(f);
  return {static_cast<float>(widest), static_cast<float>(height)};
}

// An empty or negative size turns clipping off instead of hiding everything. Otherwise the edges
// move outward to whole pixels: x 10.5 with width 5 covers 10 to 16, a width of 6.
void SdlCanvas::clip(float x, float y, float w, float h) {
  if (w <= 0 || h <= 0) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), 0, 0};
  r.w = static_cast<int>(std::ceil(x + w)) - r.x;
  r.h = static_cast<int>(std::ceil(y + h)) - r.y;
  SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace tt::sdl
