// Small helpers of the file tests: a file's bytes, files and links made by hand.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace pcs::testing {

inline std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void makeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// "loop1" and "loop2", two symbolic links that lead to each other.
inline void makeLinkLoop() {
    std::filesystem::create_symlink("loop2", "loop1");
    std::filesystem::create_symlink("loop1", "loop2");
}

inline std::string blank(int count = 80) { return std::string(static_cast<std::size_t>(count), ' '); }

}  // namespace pcs::testing
