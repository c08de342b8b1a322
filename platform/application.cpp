#include "platform/application.h"

#include <cstdio>

namespace platform {

void Application::showException(const std::exception& e) {
  if (exceptionDisplay) {
    exceptionDisplay(e.what());
  } else {
    std::fprintf(stderr, "error: %s\n", e.what());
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

Application& application() {
  static Application app;
  return app;
}

}  // namespace platform
