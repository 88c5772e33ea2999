#include "platform/render/png_writer.hpp"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>
#include <vector>

namespace tt {

namespace {

void put32(std::vector<unsigned char>& out, std::uint32_t v) {
  out.push_back(static_cast<unsigned char>(v >> 24));
  out.push_back(static_cast<unsigned char>(v >> 16));
  out.push_back(static_cast<unsigned char>(v >> 8));
  out.push_back(static_cast<unsigned char>(v));
}

void chunk(std::vector<unsigned char>& out, const char type[4], const unsigned char* data, std::size_t n) {
  put32(out, static_cast<std::uint32_t>(n));
  std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  if (n) out.insert(out.end(), data, data + n);
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, out.data() + start, static_cast<uInt>(n + 4));
  put32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

bool writePng(const std::string& path, int w, int h, const unsigned char* rgba) {
  if (w <= 0 || h <= 0 || !rgba) return false;
  const std::size_t stride = static_cast<std::size_t>(w) * 4;
  // Filter type 0 (none) on every row: simple, and zlib still shrinks flat art well.
  std::vector<unsigned char> raw((stride + 1) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) {
    unsigned char* row = raw.data() + static_cast<std::size_t>(y) * (stride + 1);
    row[0] = 0;
    std::copy(rgba + static_cast<std::size_t>(y) * stride, rgba + static_cast<std::size_t>(y + 1) * stride, row + 1);
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) return false;

  std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<unsigned char> ihdr;
  put32(ihdr, static_cast<std::uint32_t>(w));
  put32(ihdr, static_cast<std::uint32_t>(h));
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit, RGBA, deflate, no filter method, no interlace
  chunk(out, "IHDR", ihdr.data(), ihdr.size());
  chunk(out, "IDAT", packed.data(), packedSize);
  chunk(out, "IEND", nullptr, 0);

  return replaceFile(path, out);
}

bool replaceFile(const std::string& path, const std::vector<unsigned char>& bytes) {
  // Written to a new file beside it, then renamed over the name: a symlink (or a hard link) standing at
  // the name is replaced, never followed, and a reader never sees half a file.
  namespace fs = std::filesystem;
  const fs::path target(path);
  if (target.filename().empty()) return false;
  // A folder that is not there yet is made, as "out/level1.png" leads one to expect.
  if (std::error_code made; target.has_parent_path()) fs::create_directories(target.parent_path(), made);
  std::random_device seed;
  for (int attempt = 0; attempt < 20; ++attempt) {
    fs::path temp = target;
    temp.replace_filename("." + target.filename().string() + "." + std::to_string(seed()) + ".tmp");
    // "x": made new, never an existing file or a link someone left at the name.
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(temp.c_str(), "wbx"), &std::fclose);
    if (!f) {
      if (errno == EEXIST) continue;
      return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
    std::error_code ec;
    if (std::fclose(f.release()) != 0 || !written) {
      fs::remove(temp, ec);
      return false;
    }
    fs::rename(temp, target, ec);
    if (ec) fs::remove(temp, ec);
    return !ec;
  }
  return false;
}

}  // namespace tt
