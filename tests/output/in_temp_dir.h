#pragma once
// A fixture that runs each test in a fresh empty current folder of its own, and
// reads back what the writers leave there.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

class InTempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    // The same suite may run twice at once (under two locales): a random part
    // keeps the folders apart.
    dir_ = std::filesystem::temp_directory_path() /
           ("perekhod-" + std::to_string(std::random_device{}()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }
  // Names are UTF-8, as the writers take them (a plain std::string path would
  // be read in the system's ANSI code page on Windows).
  static std::filesystem::path Utf8Path(const std::string& name) {
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
  }
  static std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static std::string Read(const std::string& name) { return Read(Utf8Path(name)); }
  static std::string Read(const char* name) { return Read(std::string(name)); }
  static std::vector<std::string> Entries() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(".")) {
      const std::u8string name = e.path().filename().u8string();
      names.emplace_back(name.begin(), name.end());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  std::filesystem::path previous_, dir_;
};
