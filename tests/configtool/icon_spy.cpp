// The shell renders the application icon through wxResource's
// loadSvgBaseHeightFromMem; the window tests are linked with --wrap for it
// (see CMakeLists.txt beside this file), so that call reaches the wrapper
// below, which runs the real one as __real_<linker name> unless told to fail.
// The editor libraries render from memory too; their calls reach the wrapper
// through the program's exported symbol, hence its default visibility.
#include "icon_spy.h"

#include <wx/bitmap.h>

#include <string>

namespace
{
int failingHeight = 0;
} // namespace

FailedIconRendering::FailedIconRendering(int height)
{
    failingHeight = height;
}

FailedIconRendering::~FailedIconRendering()
{
    failingHeight = 0;
}

// LINKER_NAME_icon_rendering is defined by the build as the function's
// linker name.
#define WATCH_RENDERING(name) WATCH_RENDERING_NAMED(name)
#define WATCH_RENDERING_NAMED(name)                                                                                 \
    extern "C" wxBitmap __real_##name(const std::string& svg, int height);                                          \
    extern "C" __attribute__((visibility("default"))) wxBitmap __wrap_##name(const std::string& svg, int height)    \
    {                                                                                                               \
        return height == failingHeight ? wxBitmap() : __real_##name(svg, height);                                   \
    }

WATCH_RENDERING(LINKER_NAME_icon_rendering)
