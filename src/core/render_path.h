#pragma once
// Which way the window's web view draws: through the graphics card, or wholly
// on the processor. A software OpenGL driver (llvmpipe and its kin, on
// machines with no usable graphics card) makes the "GPU" way the dearest of
// all: every frame is drawn by the processor in that driver and then read
// back, so such machines draw the page in software from the start instead.
#include <optional>
#include <string_view>

namespace ostrev::render {

enum class Path {
  Default,   // leave the toolkit's choice (a graphics card, or the user's own setting)
  Software,  // the scene graph and the engine's compositor both on the processor
};

struct Probe {
  // The user (or a test) already named a scene graph backend: it is kept.
  bool backend_requested = false;
  // GL_RENDERER of a context the toolkit could make; nullopt when it could make none.
  std::optional<std::string_view> gl_renderer;
};

// True for the names software OpenGL drivers report as their renderer.
bool is_software_renderer(std::string_view gl_renderer);

Path choose(const Probe& probe);

}  // namespace ostrev::render
