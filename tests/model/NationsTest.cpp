/*
 * One test that succeeds as soon as the program builds.
 */
#include <gtest/gtest.h>
#include "model/UnitTable.h"
TEST(Placeholder, Builds) { SUCCEED(); }
