/*
 * Checks that a default Rig, which runs start-up itself, has drawn seven frames.
 */
#include <gtest/gtest.h>

#include "tests/core/fake_window.h"
namespace quindara::test {
TEST(Smoke, StartupDrawsSevenFrames) {
  Rig rig;
  EXPECT_EQ(rig.win.Frames(), 7);
}
}  // namespace quindara::test
