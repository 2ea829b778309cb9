#pragma once

#include <gtest/gtest.h>

class wxBitmap;

// Whether two bitmaps hold the same picture: both valid, of one size, and
// alike in the colour and transparency of every pixel.
testing::AssertionResult samePicture(const wxBitmap& actual, const wxBitmap& expected);
