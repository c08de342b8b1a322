#include <QApplication>

#include "platform/application.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::application().title = "Quorvane";
  createForms();
  return 0;
}
