// Test support: a unit of a course found by its name, a test failure when the course has none.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "course/course_table.h"

namespace orvanta::testing {

inline int UnitNamed(bool kanaInput, std::string_view name) {
  const CourseLayout& layout = CourseLayout::Of(kanaInput);
  for (int u = 0; u < layout.UnitCount(); ++u) {
    if (layout.Unit(u).name == name) return u;
  }
  ADD_FAILURE() << "no unit " << name;
  return 0;
}

}  // namespace orvanta::testing
