/*
 * Gives store tests a private directory and two helpers that move whole files as raw bytes, to
 * plant or compare database files.
 */
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace tt::testing {

// A fresh folder under /tmp, removed with everything in it when the test ends.
class StoreTempFolder {
 public:
  StoreTempFolder() {
    // mkdtemp overwrites the X's in place, so this has to be a writable array.
    char name[] = "/tmp/tt-store-XXXXXX";
    if (!mkdtemp(name)) throw std::runtime_error("mkdtemp failed");
    path_ = name;
  }
  ~StoreTempFolder() {
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  StoreTempFolder(const StoreTempFolder&) = delete;
  StoreTempFolder& operator=(const StoreTempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string readBytes(const std::string& path) {
  // A file that cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tt::testing
