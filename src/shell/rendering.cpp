#include "shell/rendering.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <optional>
#include <string>

#include "core/render_path.h"

namespace ostrev {
namespace {

// The renderer of an OpenGL context made the way the toolkit would make it;
// nothing when no context can be made.
std::optional<std::string> probe_gl_renderer() {
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext context;
  if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface)) {
    return std::nullopt;
  }
  const auto* name = context.functions()->glGetString(GL_RENDERER);
  std::optional<std::string> renderer;
  if (name) renderer = reinterpret_cast<const char*>(name);
  context.doneCurrent();
  return renderer;
}

}  // namespace

void choose_rendering() {
  render::Probe probe;
  probe.backend_requested = !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") ||
                            !qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE");
  std::optional<std::string> renderer;
  if (!probe.backend_requested) {
    renderer = probe_gl_renderer();
    if (renderer) probe.gl_renderer = *renderer;
  }
  // The software scene graph also turns the engine's GPU use off, so the
  // page is composited by the engine's own software compositor, which redraws
  // only what changed, and the frame reaches the window without a round trip
  // through a software OpenGL driver.
  if (render::choose(probe) == render::Path::Software) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  }
}

}  // namespace ostrev
