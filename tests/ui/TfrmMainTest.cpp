#include <gtest/gtest.h>

#include "ui/TfrmMain.h"

TEST(TfrmMain, OpensAndRendersAWindow) {
  vexor::TfrmMain frm;
  frm.show();
  const QImage shot = frm.grab().toImage();
  EXPECT_FALSE(shot.isNull());
  EXPECT_EQ(frm.windowTitle(), "Vexor");
}
