#pragma once
#include <string>

namespace tt {

// Writes an 8-bit RGBA image (rows top to bottom, w * 4 bytes each) as a PNG file. False on any I/O error.
bool writePng(const std::string& path, int w, int h, const unsigned char* rgba);

}  // namespace tt
