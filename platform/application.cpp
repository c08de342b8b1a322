/*
 * Passes errors, progress and busy state to whichever callbacks are installed. handle() stops
 * every exception a handler throws and hands it to showException(), which picks the first display
 * that is set. Nested BusyScope objects share one depth counter in the single object application()
 * returns.
 */
#include "platform/application.h"

#include <cstdio>

#include "platform/convert.h"

namespace platform {

void Application::showException(const std::exception& e) {
  const auto* conversion = dynamic_cast<const EConvertError*>(&e);
  const std::string field = conversion != nullptr ? conversion->field() : std::string();
  if (errorDisplay) {
    errorDisplay(field, e.what());
  } else if (exceptionDisplay) {
    exceptionDisplay(e.what());
  } else {
    std::fprintf(stderr, "error: %s%s%s\n", field.c_str(), field.empty() ? "" : ": ", e.what());
  }
}

void Application::terminate() {
  terminated_ = true;
  if (terminator) terminator();
}

void Application::handle(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    showException(e);
  } catch (...) {
    showException(std::runtime_error(""));
  }
}

void Application::progress(double fraction, const std::string& caption) {
  if (progressDisplay) progressDisplay(fraction, caption);
}

BusyScope::BusyScope() {
  Application& app = application();
  // Only the outermost scope reports: two nested scopes take the depth through 1, 2, 1, 0, and
  // busyChanged runs just at the first and last step.
  if (app.busyDepth_++ == 0 && app.busyChanged) app.busyChanged(true);
}

BusyScope::~BusyScope() {
  Application& app = application();
  if (--app.busyDepth_ == 0 && app.busyChanged) app.busyChanged(false);
}

Application& application() {
  static Application app;
  return app;
}

}  // namespace platform
