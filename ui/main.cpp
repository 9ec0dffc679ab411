/*
 * Sets up the application, then runs its window until exit.
 */
#include "ui/Application.h"
#include "ui/StartupLoad.h"
#include "ui/frmMain.h"

#include <QApplication>

int main(int argc, char** argv) {
  tw::StartupLoad early;
  QApplication app(argc, argv);
  tw::setUpApplication(early.takeWindowIcon());
  // Declared after app, so destroyed before it, as widgets must be.
  tw::TForm1 Form1;
  Form1.show();
  return app.exec();
}
