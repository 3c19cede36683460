/*
 * Tests `choose`, which turns a `Probe` (whether the user named a backend, plus the renderer
 * string if a context was made) into a `Path`. Known software rasterisers, and no context at all,
 * give `Software`. Hardware and virtual GPUs give `Default`, and a user's choice gives `Default`
 * regardless of the probe.
 */
#include "core/render_path.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

using ostrev::render::choose;
using ostrev::render::Path;
using ostrev::render::Probe;

// `name` becomes the test name; `probe` holds the user flag first and the renderer string second.
struct Case {
  const char* name;
  Probe probe;
  Path expected;
};

class RenderPathChoice : public testing::TestWithParam<Case> {};

TEST_P(RenderPathChoice, FollowsTheDriverUnlessTheUserChose) {
  EXPECT_EQ(choose(GetParam().probe), GetParam().expected);
}

// The AMD row holds "LLVM" in its string and the virgl row names an Intel GPU, yet both expect
// `Default`. So it is neither substring alone that marks software.
INSTANTIATE_TEST_SUITE_P(
    Drivers, RenderPathChoice,
    testing::Values(
        Case{"Llvmpipe", {false, "llvmpipe (LLVM 15.0.6, 256 bits)"}, Path::Software},
        Case{"Softpipe", {false, "softpipe"}, Path::Software},
        Case{"SwiftShader",
             {false, "ANGLE (Google, Vulkan 1.1.0 (SwiftShader Device (Subzero)), SwiftShader)"},
             Path::Software},
        Case{"WindowsGdi", {false, "GDI Generic"}, Path::Software},
        Case{"WindowsWarp", {false, "Microsoft Basic Render Driver"}, Path::Software},
        Case{"NoContext", {false, std::nullopt}, Path::Software},
        Case{"IntelCard", {false, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"}, Path::Default},
        Case{"AmdCard",
             {false, "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)"},
             Path::Default},
        Case{"NvidiaCard", {false, "NVIDIA GeForce GTX 1650/PCIe/SSE2"}, Path::Default},
        Case{"VirtualCard", {false, "virgl (Intel(R) Iris(R) Xe Graphics)"}, Path::Default},
        // A backend the user named wins over what the probe found.
        Case{"UserChoseOnSoftware", {true, "llvmpipe (LLVM 15.0.6, 256 bits)"}, Path::Default},
        Case{"UserChoseWithoutContext", {true, std::nullopt}, Path::Default}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
