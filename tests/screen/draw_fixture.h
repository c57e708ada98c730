// A page drawing context over a white memory surface, on the headless backend, with the
// global pen, brush and font holders let go of the surface afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "screen/pagedc.h"
#include "tests/screen/memdc_fixture.h"

class drawtest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A fresh w x h surface under the context, current position and origin at (cx, cy).
  void surface(int w, int h, int cx, int cy);
  // Fills the whole surface with one colour.
  void fill(COLORREF c);
  // Bounding box of the pixels of colour c (right and bottom exclusive; empty when none).
  RECT boxof(COLORREF c) const;
  std::unique_ptr<memsurface> s;
  pagedc p;
};

void expectbox(const RECT& r, int left, int top, int right, int bottom);
