#include "ui/Application.h"
#include "ui/frmMain.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tw::setUpApplication();
  tw::TForm1 Form1;
  Form1.show();
  return app.exec();
}
