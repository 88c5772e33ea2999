/*
 * Draws coloured triangles and cached text onto an SDL_Renderer. A canvas leaves create() only
 * once the font bytes are read, SDL_ttf is running and both faces have opened. text() and
 * measureText() round the wanted size to the same whole pixel size and walk the same lines, so
 * what is measured matches what is drawn. line() finds or renders one line's texture and evict()
 * trims the cache; lru_, index_ and cachedBytes_ describe the same entries and must change
 * together.
 */
#include "platform/sdl/sdl_canvas.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/core/asset_files.hpp"

namespace tt::sdl {

namespace {

constexpr int kMinPx = 4;
constexpr int kMaxPx = 400;

constexpr const char* kRegularFont = "fonts/DejaVuSans.ttf";
constexpr const char* kBoldFont = "fonts/DejaVuSans-Bold.ttf";

// Calls f once per line without its newline. There is one more line than there are newlines: "a\n"
// gives "a" and then "", and an empty string gives one empty line.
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

std::shared_ptr<const SdlCanvas::FontFiles> SdlCanvas::readFonts(std::string& error) {
  // Read once per asset root: every canvas and every size opens its faces from the same bytes.
  static std::mutex lock;
  static std::shared_ptr<const FontFiles> fonts;
  static unsigned version = 0;
  std::lock_guard guard(lock);
  // A changed assets version forces a new read. Canvases made earlier keep their own pointer to
  // the old bytes, so their open faces stay valid.
  if (fonts && version == assetsVersion()) return fonts;
  auto read = std::make_shared<FontFiles>();
  const AssetFiles& files = assets();
  for (auto [name, bytes] : {std::pair{kRegularFont, &read->regular}, std::pair{kBoldFont, &read->bold}}) {
    std::string why;
    std::optional<std::string> got = files.read(name, why);
    if (!got) {
      error = "the font " + files.where(name) + " cannot be read (" + why + ")";
      return nullptr;
    }
    *bytes = std::move(*got);
  }
  // Published only after both files were read: a failure on the second leaves the earlier set and
  // its version as they were.
  fonts = std::move(read);
  version = assetsVersion();
  return fonts;
}

std::unique_ptr<SdlCanvas> SdlCanvas::create(SDL_Renderer* renderer, std::string& error) {
  std::unique_ptr<SdlCanvas> canvas(new SdlCanvas(renderer));
  canvas->fonts_ = readFonts(error);
  if (!canvas->fonts_) return nullptr;
  if (TTF_Init() != 0) {
    error = std::string("SDL_ttf failed to start: ") + TTF_GetError();
    return nullptr;
  }
  // Set only after TTF_Init() succeeds, so the destructor calls TTF_Quit() just for a start that
  // happened.
  canvas->ttfStarted_ = true;
  // Opening both faces here reports an unusable font at once; later a failed face would only mean
  // that no text appears.
  if (!canvas->font(16, false) || !canvas->font(16, true)) {
    error = std::string("the game's font cannot be opened: ") + TTF_GetError();
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  return canvas;
}

// Faces must close before TTF_Quit(). The font bytes go last, because fonts_ is released after
// this body has run.
SdlCanvas::~SdlCanvas() {
  for (CachedText& t : lru_) SDL_DestroyTexture(t.texture);
  for (auto& [key, f] : faces_) TTF_CloseFont(f);
  if (ttfStarted_) TTF_Quit();
}

// Asked afresh on each call, so a resize shows at once; stays 0 if SDL cannot tell.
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
  // Points left over after the last whole triangle are dropped: 7 points draw 2 triangles.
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

int SdlCanvas::sizeBucket(float px) {
  // Written as a negation so that NaN also gives 0, which callers take as nothing to draw. Other
  // sizes are rounded and clamped: 15.6 becomes 16, 2 becomes 4.
  if (!(px > 0)) return 0;
  return std::clamp(static_cast<int>(std::lround(px)), kMinPx, kMaxPx);
}

TTF_Font* SdlCanvas::font(int px, bool bold) {
  int key = px * 2 + (bold ? 1 : 0);
  if (auto it = faces_.find(key); it != faces_.end()) return it->second;
  const std::string& bytes = bold ? fonts_->bold : fonts_->regular;
  // The 1 hands the RWops to SDL_ttf, which closes it with the font. The bytes are not copied, so
  // fonts_ has to outlive the face.
  TTF_Font* f = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, px);
  if (!f) return nullptr;
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  faces_[key] = f;
  return f;
}

const SdlCanvas::CachedText* SdlCanvas::line(std::string_view utf8, int px, bool bold) {
  std::string key;
  key.reserve(utf8.size() + 8);
  // The letter ends the digits, so a text that starts with a number cannot be confused with
  // another size: "12" at 16 regular is "16r12".
  key += std::to_string(px);
  key += bold ? 'b' : 'r';
  key += utf8;
  if (auto it = index_.find(key); it != index_.end()) {
    // Splicing moves the node without invalidating iterators, so index_ needs no update.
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
  cachedBytes_ += static_cast<std::size_t>(entry.w) * static_cast<std::size_t>(entry.h) * 4;
  lru_.push_front(std::move(entry));
  index_[lru_.front().key] = lru_.begin();
  evict();
  // evict() keeps the front entry, so the pointer is good now, but a later call may evict it: use
  // it before asking for another line.
  return &lru_.front();
}

void SdlCanvas::evict() {
  // The newest entry always stays, even if it alone exceeds the byte budget.
  while (lru_.size() > 1 && (lru_.size() > kMaxCachedTexts || cachedBytes_ > kMaxCachedBytes)) {
    CachedText& old = lru_.back();
    cachedBytes_ -= static_cast<std::size_t>(old.w) * static_cast<std::size_t>(old.h) * 4;
    SDL_DestroyTexture(old.texture);
    // The key lives in the list node, so the index entry must go before pop_back().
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
        // Rounded only after the shift, so glyphs land on whole pixels: width 101 centred on 200
        // gives 149.5, drawn at 150.
        if (align == TextAlign::Center) x -= static_cast<float>(t->w) * 0.5f;
        if (align == TextAlign::Right) x -= static_cast<float>(t->w);
        SDL_FRect dst{std::round(x), y, static_cast<float>(t->w), static_cast<float>(t->h)};
        // One texture serves every colour, and the modulation stays on it, so both are set before
        // each copy.
        SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t->texture, c.a);
        SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
      }
    }
    // Empty lines, and lines that could not be rendered, still take up their height.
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
  // The last line counts its full height and the ones before it one line skip each: height 19,
  // skip 18 and 3 lines give 19 + 36 = 55.
  int height = TTF_FontHeight(f) + (lines - 1) * TTF_FontLineSkip(f);
  return {static_cast<float>(widest), static_cast<float>(height)};
}

void SdlCanvas::clip(float x, float y, float w, float h) {
  // An empty size removes the clip; it does not hide everything.
  if (w <= 0 || h <= 0) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Edges are rounded outwards so no partly covered pixel is lost: x 10.4 with w 5.2 spans 10 to
  // 16, a width of 6.
  SDL_Rect r{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), 0, 0};
  r.w = static_cast<int>(std::ceil(x + w)) - r.x;
  r.h = static_cast<int>(std::ceil(y + h)) - r.y;
  SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace tt::sdl
