#include "shell/rendering.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStyleHints>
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
  // The toolkit reads a requested backend only when the first window is made,
  // so the request itself says what the user asked for.
  const QString requested = qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")
                                ? qEnvironmentVariable("QMLSCENE_DEVICE")
                                : qEnvironmentVariable("QT_QUICK_BACKEND");
  render::Probe probe;
  probe.backend_requested = !requested.isEmpty();
  std::optional<std::string> renderer;
  if (!probe.backend_requested) {
    renderer = probe_gl_renderer();
    if (renderer) probe.gl_renderer = *renderer;
  }
  // The software scene graph also turns the engine's GPU use off, so the
  // page is composited by the engine's own software compositor, which redraws
  // only what changed, and the frame reaches the window without a round trip
  // through a software OpenGL driver.
  const bool software = render::choose(probe) == render::Path::Software;
  if (software) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  }
  // Drawn on the processor, every caret blink redraws what lies under the
  // caret, and behind a whole-window dialog that is the blurred window: two
  // blinks a second then cost a seventh of a core (against about one percent
  // with a steady caret). The caret stays where it is, it just stops blinking,
  // as many desktops do after a few seconds anyway. With a graphics card the
  // blink costs next to nothing and keeps the desktop's rhythm.
  if (software || requested.startsWith(QLatin1String("software"))) {
    QGuiApplication::styleHints()->setCursorFlashTime(0);
  }
}

}  // namespace ostrev
