// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh folder per test for files the test writes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace vexor::test {

inline std::string FreshTempDir() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "vexor-tests" /
                              (std::string(info->test_suite_name()) + "." + info->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string() + "/";
}

}  // namespace vexor::test
