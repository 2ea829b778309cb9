/*
 * Compares two bitmaps as images, cheapest checks first, and names the first difference found. The
 * size check has to precede the byte comparisons, which use one length for both images.
 */
#include "same_picture.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <cstring>

namespace
{
bool samePlane(const unsigned char* first, const unsigned char* second, std::size_t bytes)
{
    // An image without transparency has a null alpha plane. Two nulls are equal; a null and a real
    // plane differ, even if that plane is fully opaque.
    if (!first || !second)
        return first == second;
    return std::memcmp(first, second, bytes) == 0;
}
} // namespace

testing::AssertionResult samePicture(const wxBitmap& actual, const wxBitmap& expected)
{
    if (!actual.IsOk() || !expected.IsOk())
        return testing::AssertionFailure() << "a bitmap is invalid (actual " << actual.IsOk() << ", expected "
                                           << expected.IsOk() << ")";
    const wxImage first = actual.ConvertToImage();
    const wxImage second = expected.ConvertToImage();
    if (first.GetSize() != second.GetSize())
        return testing::AssertionFailure() << "size " << first.GetWidth() << "x" << first.GetHeight() << ", expected "
                                           << second.GetWidth() << "x" << second.GetHeight();
    // For 16x16 this is 256 pixels: 768 colour bytes, three per pixel, and 256 alpha bytes.
    const std::size_t pixels = static_cast<std::size_t>(first.GetWidth()) * static_cast<std::size_t>(first.GetHeight());
    if (!samePlane(first.GetData(), second.GetData(), pixels * 3))
        return testing::AssertionFailure() << "the colours differ";
    if (!samePlane(first.GetAlpha(), second.GetAlpha(), pixels))
        return testing::AssertionFailure() << "the transparency differs";
    return testing::AssertionSuccess();
}
