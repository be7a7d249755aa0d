#include "wizard/StartUp.h"

#include <QApplication>

// The command line is not read: a project is opened from the wizard's second panel.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pagestead"));
    // One modern look on every desktop; the window draws its own frame anyway.
    QApplication::setStyle(QStringLiteral("Fusion"));
    return pagestead::RunPagestead();
}
