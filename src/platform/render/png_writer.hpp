#pragma once
#include <string>
#include <vector>

namespace tt {

// Writes an 8-bit RGBA image (rows top to bottom, w * 4 bytes each) as a PNG file. False on any I/O error.
// The file at `path` is replaced whole, and a symlink at that name is replaced rather than followed.
bool writePng(const std::string& path, int w, int h, const unsigned char* rgba);
// Puts `bytes` at `path` that way: written to a new file beside it, then renamed over the name.
bool replaceFile(const std::string& path, const std::vector<unsigned char>& bytes);

}  // namespace tt
