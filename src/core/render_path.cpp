#include "core/render_path.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace ostrev::render {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

bool is_software_renderer(std::string_view gl_renderer) {
  // Mesa's llvmpipe, softpipe and swrast, Google's SwiftShader, the Windows
  // fallbacks (GDI Generic, Basic Render Driver) and their generic name.
  constexpr std::array<std::string_view, 7> kNames = {
      "llvmpipe",    "softpipe",    "swrast", "swiftshader", "software rasterizer",
      "gdi generic", "basic render"};
  const std::string name = lower(gl_renderer);
  return std::any_of(kNames.begin(), kNames.end(),
                     [&name](std::string_view n) { return name.find(n) != std::string::npos; });
}

Path choose(const Probe& probe) {
  if (probe.backend_requested) return Path::Default;
  // No context at all: the engine could not use OpenGL either.
  if (!probe.gl_renderer) return Path::Software;
  return is_software_renderer(*probe.gl_renderer) ? Path::Software : Path::Default;
}

}  // namespace ostrev::render
