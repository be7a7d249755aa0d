#include "wizard/StartUp.h"

#include <QApplication>

// The command line is not read: a project is opened from the wizard's second panel.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pagestead"));
    return pagestead::RunPagestead();
}
