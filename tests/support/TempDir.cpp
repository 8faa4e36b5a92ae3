/*
 * Creates and removes a uniquely named temporary folder, and reads or writes whole files in binary
 * mode.
 */
#include "TempDir.h"

#include <fstream>
#include <random>
#include <sstream>

namespace darvona::test {

TempDir::TempDir() {
    std::random_device random;
    auto base = std::filesystem::temp_directory_path();
    // create_directory returns false when the name is already taken, so another random name is
    // tried.
    do {
        m_path = base / ("darvona-test-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(m_path));
}

TempDir::~TempDir() {
    // The error_code overload keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace darvona::test
